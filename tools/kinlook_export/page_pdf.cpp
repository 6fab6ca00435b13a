// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/page_pdf.h"

#include "print/pdf_output.h"
#include "tools/kinlook_export/database_hold.h"
#include "tools/kinlook_export/toolkit.h"

std::string WritePagePdf(const OutputFile& output) {
    if (!InstallToolkitDrawing()) return kNoToolkitError;
    // A database that failed to read while the page was made gives no page.
    return WritePageToOutput(output, DatabaseReadError);
}
