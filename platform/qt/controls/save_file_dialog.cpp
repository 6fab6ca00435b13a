// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/save_file_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>

#include "platform/qt/text/encoding.h"
#include "platform/qt/windows/window_backend.h"

namespace platform::qt {

// Turns a save request into a configured file dialog, runs it and returns the chosen path as file
// system bytes. The settings are made first, then exec blocks in its own event loop until the user
// is done. Without an owner widget the dialog has no parent, but it still blocks the application's
// other windows.
std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) {
    QWidget* owner = ClientWidgetOf(request.owner);
    QFileDialog dialog(owner != nullptr ? owner->window() : nullptr, DecodeWindowText(request.title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const auto& [description, pattern] : request.filters) {
        // Patterns arrive separated by semicolons, while Qt's name filters want spaces: "Text"
        // with "*.txt;*.log" becomes "Text (*.txt *.log)".
        QString patterns = QString::fromLocal8Bit(pattern);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "PDF files (*.pdf)" names its patterns already, as filter descriptions often do.
        const QString text = DecodeWindowText(description);
        filters << (text.contains(QStringLiteral("(") + patterns + QStringLiteral(")"))
                        ? text
                        : QStringLiteral("%1 (%2)").arg(text, patterns));
    }
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromLocal8Bit(request.defaultExtension));
    // The directory is set before the name, so that a suggested name with an absolute path can
    // still move the dialog to its own directory.
    dialog.setDirectory(QDir::current());
    dialog.selectFile(DecodeSystemName(request.suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

}  // namespace platform::qt
