#include "ui/info/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextObjectInterface>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/info/help_file.h"

#ifndef TARVIX_HELP_DIR
#define TARVIX_HELP_DIR ""
#endif

namespace {

// Lays out and draws the pictures of the help from what the viewer's
// loadResource gave for them and from nothing else. Qt's own handler, given
// no picture, reads the named file itself: wherever it lies, without
// bounds, and a pipe there blocks for good.
class HelpPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    // As Qt sizes a picture: the size the page gives, the picture's own
    // where it gives none (the other side kept in proportion), grown with
    // the screen's dots per inch. Never beyond the largest picture the
    // help shows: a page taller than Qt's layout can count makes it loop
    // for good, and a picture one pixel wide given the width of the
    // largest is two thousand times as tall.
    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
        const QPaintDevice* device = doc->documentLayout()->paintDevice();
        QSize size = pageSize(doc, format.toImageFormat());
        if (size.width() > kHelpImageSide || size.height() > kHelpImageSide)
            size.scale(kHelpImageSide, kHelpImageSide, Qt::KeepAspectRatio);
        return size * (device ? device->logicalDpiY() / 96.0 : 1.0);
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                    const QTextFormat& format) override {
        const QImage picture = pictureOf(doc, format.toImageFormat());
        if (!picture.isNull()) painter->drawImage(rect, picture);
    }

private:
    static QSize pageSize(QTextDocument* doc, const QTextImageFormat& f) {
        const bool hasWidth = f.hasProperty(QTextFormat::ImageWidth);
        const bool hasHeight = f.hasProperty(QTextFormat::ImageHeight);
        const QSize given(qRound(f.width()), qRound(f.height()));
        if (hasWidth && hasHeight) return given;
        const QSize own = pictureOf(doc, f).size();
        if (own.isEmpty()) return QSize(hasWidth ? given.width() : 0, hasHeight ? given.height() : 0);
        if (hasWidth) return QSize(given.width(), qRound(given.width() * qreal(own.height()) / own.width()));
        if (hasHeight) return QSize(qRound(given.height() * qreal(own.width()) / own.height()), given.height());
        return own;
    }

    // The picture loadResource gave; for a refused one, what Qt shows for
    // a picture it cannot find.
    static QImage pictureOf(QTextDocument* doc, const QTextImageFormat& format) {
        static const QImage missing(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
        const QVariant v = doc->resource(QTextDocument::ImageResource, QUrl(format.name()));
        const QImage picture = v.userType() == QMetaType::QImage ? v.value<QImage>() : QImage();
        return picture.isNull() ? missing : picture;
    }
};

// Shows the help file and follows its links, loading nothing that does not
// lie beside it, every file within the bounds of a help file, and all that
// a page names within the bounds of a page.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
        setOpenExternalLinks(false);
        setOpenLinks(false);
        document()->documentLayout()->registerHandler(QTextFormat::ImageObject, new HelpPictures(this));
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { follow(link); });
    }

    // The canonical folder of the help file; empty: nothing may be loaded.
    void setFolder(const QString& folder) {
        folder_ = folder;
        loads_ = HelpPageLoads();
    }

    const HelpPageLoadCounts& pageLoads() const { return loads_.counts(); }

    QVariant loadResource(int type, const QUrl& name) override {
        const bool page = type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource;
        const bool named = page || loads_.takeName();
        const QString path = named ? helpResourcePath(resolved(name), folder_) : QString();
        // An empty value of the right kind, not a null one: given nothing,
        // the document would read the named file itself, without bounds.
        if (type == QTextDocument::ImageResource) return path.isEmpty() ? QImage() : loads_.picture(path);
        if (path.isEmpty()) return QString();
        if (type == QTextDocument::HtmlResource) {
            const HelpPage read = readHelpPage(path);
            // A page read anew starts with all that a page of its shape may load.
            loads_ = HelpPageLoads(read.shape);
            return read.html;
        }
        if (type == QTextDocument::StyleSheetResource) return loads_.styleSheet(path);
        return QString();
    }

private:
    QUrl resolved(const QUrl& name) const { return name.isRelative() ? source().resolved(name) : name; }

    // A place in the page, or another page beside the help file; other
    // links (the web, mail, files elsewhere) are not followed.
    void follow(const QUrl& link) {
        const QUrl target = resolved(link);
        const bool samePage =
            !source().isEmpty() && target.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment);
        if (samePage || !helpResourcePath(target, folder_).isEmpty()) setSource(target);
    }

    QString folder_;
    HelpPageLoads loads_;
};

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
        setObjectName(QStringLiteral("helpviewer"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowIcon(QIcon(Picture(QStringLiteral("icon_seven"))));
        browser_ = new HelpBrowser(this);
        browser_->setObjectName(QStringLiteral("helptext"));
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
        resize(kHelpViewerSize);
    }

    // The file's first topic is its contents. Returns whether the file
    // could be shown; if not, the viewer says why.
    bool open(const QString& path) {
        const HelpPage page = readHelpPage(path);
        if (!page.shown) {
            showOwnPage(page.html);
            return false;
        }
        path_ = path;
        browser_->setFolder(QFileInfo(path).canonicalPath());
        const QUrl url = QUrl::fromLocalFile(path);
        // Read afresh: the file may have changed since the viewer last
        // showed it.
        if (browser_->source().adjusted(QUrl::RemoveFragment) == url) browser_->reload();
        else browser_->setSource(url, QTextDocument::HtmlResource);
        browser_->clearHistory();
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("ヘルプ") : title);
        showContents();
        return true;
    }

    void notFound(const QString& bareName, const QStringList& folders) {
        showOwnPage(helpNotFoundPage(bareName, folders));
    }

    const HelpPageLoadCounts& pageLoads() const { return browser_->pageLoads(); }

private:
    QPushButton* button(const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setFont(designFont(kFacePGothic, 10));
        b->setAutoDefault(false);
        return b;
    }

    void showOwnPage(const QString& html) {
        path_.clear();
        browser_->setFolder(QString());
        browser_->setHtml(html);
        browser_->clearHistory();
        setWindowTitle(QStringLiteral("ヘルプ"));
    }

    void showContents() {
        if (path_.isEmpty()) return;
        if (browser_->source().hasFragment()) browser_->setSource(QUrl::fromLocalFile(path_));
        browser_->verticalScrollBar()->setValue(0);
    }

    HelpBrowser* browser_;
    QString path_;
};

QPointer<HelpViewer> gViewer;

// The margins the platform's frame adds around a shown window.
QMargins frameOf(const QWidget* window) {
    if (!window || !window->isVisible()) return QMargins();
    const QRect frame = window->frameGeometry(), inside = window->geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}

QRect availableFor(const QWidget* owner) {
    QScreen* screen = owner ? QGuiApplication::screenAt(owner->frameGeometry().center()) : nullptr;
    if (!screen && owner) screen = owner->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Beside the owner, overlapping its top-left, as a help window opens; kept
// on the screen, frame included.
void placeBeside(QWidget* viewer, QWidget* owner, const QMargins& frame) {
    const QRect place = helpViewerPlace(owner ? owner->frameGeometry() : QRect(), kHelpViewerSize, frame,
                                        availableFor(owner));
    viewer->resize(place.size().shrunkBy(frame));
    viewer->move(place.topLeft());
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
    QString unusable;
    for (const QString& folder : folders) {
        if (!QDir::isAbsolutePath(folder)) continue;
        const QFileInfo file(QDir(folder), bareName);
        if (file.isFile() && file.isReadable()) return file.absoluteFilePath();
        if (unusable.isEmpty() && file.exists() && !file.isDir()) unusable = file.absoluteFilePath();
    }
    // Something by that name that cannot be read is still not "missing":
    // the viewer says what is wrong with it.
    return unusable;
}

QRect helpViewerPlace(const QRect& ownerFrame, const QSize& size, const QMargins& frame, const QRect& available) {
    const QPoint beside = ownerFrame.topLeft() + QPoint(40, 40);
    if (available.isEmpty()) return QRect(beside, size.grownBy(frame)); // no screen to keep to
    const QSize whole = size.grownBy(frame).boundedTo(available.size());
    QPoint at = ownerFrame.isNull() ? available.topLeft() + QPoint((available.width() - whole.width()) / 2,
                                                                   (available.height() - whole.height()) / 2)
                                    : beside;
    at.setX(std::clamp(at.x(), available.left(), available.left() + available.width() - whole.width()));
    at.setY(std::clamp(at.y(), available.top(), available.top() + available.height() - whole.height()));
    return QRect(at, whole);
}

int WinHelpIn(QWidget* owner, const char* file, int command, const QStringList& folders) {
    if (command != HELP_CONTENTS) return 0;
    const QString bareName = QString::fromUtf8(file ? file : "");
    const bool fresh = !gViewer || !gViewer->isVisible();
    if (fresh) {
        gViewer = new HelpViewer(owner);
        // Not framed yet: take the owner's frame for the viewer's.
        placeBeside(gViewer, owner, frameOf(owner));
    }
    const QString path = findHelpFile(bareName, folders);
    bool shown = false;
    if (path.isEmpty()) gViewer->notFound(bareName, folders);
    else shown = gViewer->open(path);
    gViewer->setWindowState(gViewer->windowState() & ~Qt::WindowMinimized);
    gViewer->show();
    // Framed now, where the platform frames a window at once.
    const QMargins frame = frameOf(gViewer);
    if (fresh && !frame.isNull()) placeBeside(gViewer, owner, frame);
    gViewer->raise();
    gViewer->activateWindow();
    return shown ? 1 : 0;
}

int WinHelp(QWidget* owner, const char* file, int command, int /*data*/) {
    return WinHelpIn(owner, file, command, helpFolders());
}

QWidget* helpViewerWindow() { return gViewer && gViewer->isVisible() ? gViewer.data() : nullptr; }

void closeHelpViewer() {
    if (gViewer) gViewer->close();
}

HelpPageLoadCounts helpViewerPageLoads() { return gViewer ? gViewer->pageLoads() : HelpPageLoadCounts(); }

#include "help_viewer.moc"
