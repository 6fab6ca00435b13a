// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page as a PDF file, for the export tool: the same page on the "PDF" page writer.
#include "print/pdf_page.h"

#include "platform/gdi/gdi.h"
#include "print/print_page.h"

int16_t PrintPageToPdf(const char* path) {
    static const char szDocument[] = "PAF Pedigree";
    if (path == nullptr) return 1;
    const HDC hdcPdf = CreateDC("PDF", "PDF", path, nullptr);
    if (hdcPdf == 0) return 1;

    int16_t bError = 1;
    if (Escape(hdcPdf, STARTDOC, 12, szDocument, nullptr) > 0) {
        PageGDICalls(hdcPdf, GetDeviceCaps(hdcPdf, HORZRES), GetDeviceCaps(hdcPdf, VERTRES));
        if (Escape(hdcPdf, NEWFRAME, 0, nullptr, nullptr) > 0 && Escape(hdcPdf, ENDDOC, 0, nullptr, nullptr) > 0)
            bError = 0;
    }
    DeleteDC(hdcPdf);
    return bError;
}
