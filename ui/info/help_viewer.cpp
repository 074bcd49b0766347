#include "ui/info/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/common/fonts.h"
#include "ui/common/pictures.h"

#ifndef TARVIX_HELP_DIR
#define TARVIX_HELP_DIR ""
#endif

namespace {

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
        setObjectName(QStringLiteral("helpviewer"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowIcon(QIcon(Picture(QStringLiteral("icon_seven"))));
        browser_ = new QTextBrowser(this);
        browser_->setObjectName(QStringLiteral("helptext"));
        browser_->setOpenExternalLinks(false);
        browser_->setFont(designFont(kFacePGothic, 10));
        auto* contents = button(QStringLiteral("目次(&C)"));
        auto* back = button(QStringLiteral("戻る(&B)"));
        auto* close = button(QStringLiteral("閉じる(&X)"));
        connect(contents, &QPushButton::clicked, this, [this] { showContents(); });
        connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
        connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        back->setEnabled(false);
        auto* bar = new QHBoxLayout;
        bar->addWidget(contents);
        bar->addWidget(back);
        bar->addStretch(1);
        bar->addWidget(close);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->addLayout(bar);
        layout->addWidget(browser_);
        resize(600, 520);
    }

    // The file's first topic is its contents.
    void open(const QString& path) {
        path_ = path;
        browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
        browser_->clearHistory();
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("ヘルプ") : title);
        showContents();
    }

    void notFound(const QString& bareName, const QStringList& folders) {
        path_.clear();
        QString where;
        for (const QString& f : folders) where += QStringLiteral("<li>%1</li>").arg(f.toHtmlEscaped());
        browser_->setHtml(QStringLiteral("<h3>ヘルプファイルが見つかりません</h3>"
                                         "<p>ヘルプファイル「%1」は次の場所にありませんでした。</p><ul>%2</ul>"
                                         "<p>シミュレーションはこのまま続けられます。</p>")
                              .arg(bareName.toHtmlEscaped(), where));
        setWindowTitle(QStringLiteral("ヘルプ"));
    }

private:
    QPushButton* button(const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setFont(designFont(kFacePGothic, 10));
        b->setAutoDefault(false);
        return b;
    }

    void showContents() {
        if (path_.isEmpty()) return;
        if (browser_->source().hasFragment()) browser_->setSource(QUrl::fromLocalFile(path_));
        browser_->verticalScrollBar()->setValue(0);
    }

    QTextBrowser* browser_;
    QString path_;
};

QPointer<HelpViewer> gViewer;

// Beside the owner, overlapping its top-left, as a help window opens.
void placeBeside(QWidget* viewer, QWidget* owner) {
    if (!owner) return;
    viewer->move(owner->geometry().topLeft() + QPoint(40, 40));
}

} // namespace

QStringList helpFolders() {
    QStringList folders;
    const QString appDir = QCoreApplication::applicationDirPath();
    auto add = [&](const QString& folder) {
        if (folder.isEmpty()) return;
        const QString clean = QDir::cleanPath(QDir(appDir).absoluteFilePath(folder));
        if (!folders.contains(clean)) folders << clean;
    };
    add(appDir);
    add(QStringLiteral("../share/tarvix"));
    add(QString::fromUtf8(TARVIX_HELP_DIR));
    return folders;
}

QString findHelpFile(const QString& bareName, const QStringList& folders) {
    // A bare name only: anything with a folder in it is not ours to open.
    if (bareName.isEmpty() || bareName.contains(QLatin1Char('/'))) return QString();
    for (const QString& folder : folders) {
        if (!QDir::isAbsolutePath(folder)) continue;
        const QFileInfo file(QDir(folder), bareName);
        if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
    }
    return QString();
}

int WinHelpIn(QWidget* owner, const char* file, int command, const QStringList& folders) {
    if (command != HELP_CONTENTS) return 0;
    const QString bareName = QString::fromUtf8(file ? file : "");
    const bool fresh = !gViewer || !gViewer->isVisible();
    if (fresh) {
        gViewer = new HelpViewer(owner);
        placeBeside(gViewer, owner);
    }
    const QString path = findHelpFile(bareName, folders);
    if (path.isEmpty()) gViewer->notFound(bareName, folders);
    else gViewer->open(path);
    gViewer->setWindowState(gViewer->windowState() & ~Qt::WindowMinimized);
    gViewer->show();
    gViewer->raise();
    gViewer->activateWindow();
    return path.isEmpty() ? 0 : 1;
}

int WinHelp(QWidget* owner, const char* file, int command, int /*data*/) {
    return WinHelpIn(owner, file, command, helpFolders());
}

QWidget* helpViewerWindow() { return gViewer && gViewer->isVisible() ? gViewer.data() : nullptr; }

void closeHelpViewer() {
    if (gViewer) gViewer->close();
}
