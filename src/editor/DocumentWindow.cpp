// A help document shown in a window of the program, for desktops that cannot open it.
#include "editor/DocumentWindow.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

#include "platform/RegularFile.h"
#include "platform/TextCodec.h"

namespace zeto {

namespace {

// Bytes; the program's own documents are a few kilobytes.
constexpr qint64 kLargestDocument = 4 * 1024 * 1024;
// Pixels.
constexpr QSize kWindowSize(640, 560);

bool IsHtml(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QStringLiteral("htm"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QStringLiteral("html"), Qt::CaseInsensitive) == 0;
}

// Only a regular file of a sensible size: a folder, a FIFO or a device never hangs the window.
bool Readable(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.size() <= kLargestDocument && info.isReadable();
}

// The whole text, or nothing when the file cannot be read in full.
std::optional<QString> ReadText(const QString& path) {
    const FileContents contents = ReadRegularFile(path, kLargestDocument);
    if (contents.Read.Failed() || contents.Cut) {
        return std::nullopt;
    }
    return DecodeText(contents.Bytes).Text;
}

// Links within the document and to files beside it are followed; web links go to the desktop.
QWidget* BrowserFor(const QString& path) {
    auto* browser = new QTextBrowser;
    browser->setObjectName(QStringLiteral("brwDocument"));
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl::fromLocalFile(path));
    return browser;
}

QWidget* TextViewFor(const QString& path) {
    const std::optional<QString> text = ReadText(path);
    if (!text) {
        return nullptr;
    }
    auto* view = new QPlainTextEdit(*text);
    view->setObjectName(QStringLiteral("txtDocument"));
    view->setReadOnly(true);
    return view;
}

}  // namespace

void ShowDocumentWindow(const QString& path, MessageBoxes& messages, QWidget* owner) {
    QWidget* view = nullptr;
    if (Readable(path)) {
        view = IsHtml(path) ? BrowserFor(path) : TextViewFor(path);
    }
    if (view == nullptr) {
        messages.Show(QStringLiteral("%1を開けません。").arg(path), QStringLiteral("エラー"),
                      MessageIcon::Error);
        return;
    }
    auto* window = new QDialog(owner);
    window->setObjectName(QStringLiteral("DocumentWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QFileInfo(path).fileName());
    window->resize(kWindowSize);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(view);
    window->show();
}

}  // namespace zeto
