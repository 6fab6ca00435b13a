// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing and measuring on device contexts (screen windows and printers).
#pragma once

#include "platform/win_types.h"

// Text measuring and metrics, in the logical units of the DC.
DWORD GetTextExtent(HDC hdc, const char* text, int16_t count);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm);

// Drawing objects.
HPEN CreatePen(int16_t style, int16_t width, COLORREF color);
HFONT CreateFont(int16_t height, int16_t width, int16_t escapement, int16_t orientation, int16_t weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outputPrecision, BYTE clipPrecision, BYTE quality,
                 BYTE pitchAndFamily, const char* faceName);
HGDIOBJ GetStockObject(int16_t index);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);  // the previous object, 0 on a bad handle
BOOL DeleteObject(HGDIOBJ object);              // refused (FALSE) while selected or for stock objects

// Lines and text.
DWORD MoveTo(HDC hdc, int16_t x, int16_t y);  // the previous position, x low, y high
BOOL LineTo(HDC hdc, int16_t x, int16_t y);   // the end point itself is not drawn
BOOL TextOut(HDC hdc, int16_t x, int16_t y, const char* text, int16_t count);
BOOL ExtTextOut(HDC hdc, int16_t x, int16_t y, UINT options, const RECT* rect, const char* text, UINT count,
                const int16_t* widths);

// Attributes.
UINT SetTextAlign(HDC hdc, UINT align);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF SetBkColor(HDC hdc, COLORREF color);
int16_t SetBkMode(HDC hdc, int16_t mode);
int16_t SetMapMode(HDC hdc, int16_t mode);
DWORD SetViewportOrg(HDC hdc, int16_t x, int16_t y);
// MM_ISOTROPIC only: the previous extent, packed as a point; 0 in other modes.
DWORD SetWindowExt(HDC hdc, int16_t x, int16_t y);
DWORD SetViewportExt(HDC hdc, int16_t x, int16_t y);
int16_t GetDeviceCaps(HDC hdc, int16_t index);

// Printer contexts.
HDC CreateDC(const char* driver, const char* device, const char* port, const void* initData);
BOOL DeleteDC(HDC hdc);
int16_t Escape(HDC hdc, int16_t escape, int16_t inCount, const void* inData, void* outData);
// Why the last search for a printer or the last print job failed (PE_NONE, PE_NOPRINTER, PE_NOANSWER,
// PE_PASSWORD, PE_REFUSED); PE_NONE when the printing system cannot tell.
int16_t GetPrintError();
