/*
 * Keeps at most one help window (gViewer) that shows a help page carried among the resources.
 * WinHelp turns a bare name into a path under kHelpFolder, makes a viewer when none is shown,
 * places it, opens the page at its top, then shows and raises it. A new viewer is placed twice:
 * before it is shown, with the owner's frame margins as a guess, and again once the platform has
 * framed it. HelpBrowser loads only qrc resources, and it follows only links that stay on the page
 * it shows.
 */
#include "ui/info/help_viewer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/common/fonts.h"
#include "ui/common/pictures.h"

namespace {

// The ":/" prefix is Qt's resource path, so open() builds a URL from it: "qrc" + ":/help/a.htm"
// gives "qrc:/help/a.htm".
const QString kHelpFolder = QStringLiteral(":/help/");

// Shows a help page from the resources and moves within it; it reads
// nothing from disk, and a link out of the page does nothing.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
        setOpenExternalLinks(false);
        // With openLinks off, a click never navigates by itself; it only emits anchorClicked, and
        // follow() decides what happens.
        setOpenLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { follow(link); });
    }

    QVariant loadResource(int type, const QUrl& name) override {
        // Relative names are resolved against the shown page, so "b.png" on qrc:/help/a.htm
        // becomes qrc:/help/b.png. Any other scheme gets an empty QVariant, and nothing is loaded.
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (url.scheme() != QLatin1String("qrc")) return QVariant();
        return QTextBrowser::loadResource(type, url);
    }

private:
    void follow(const QUrl& link) {
        const QUrl target = source().resolved(link);
        // Only a jump within the same page is taken, such as "#intro". A link to another page or
        // another site resolves to a different URL and is ignored.
        if (target.adjusted(QUrl::RemoveFragment) == source().adjusted(QUrl::RemoveFragment)) setSource(target);
    }
};

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
        setObjectName(QStringLiteral("helpviewer"));
        // Closing deletes the viewer, and the QPointer gViewer then reads null, so the next
        // WinHelp builds a new one.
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
        // There is no history before the first page, so Back starts disabled until
        // backwardAvailable enables it.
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

    // The page's top is its contents.
    void open(const QString& resource) {
        page_ = QUrl(QStringLiteral("qrc") + resource);
        // Opening the page that is already shown keeps it loaded, along with its history. A new
        // page clears the history, so Back cannot lead to the previous page, and it takes its
        // window title from the new page.
        if (browser_->source().adjusted(QUrl::RemoveFragment) != page_) {
            browser_->setSource(page_, QTextDocument::HtmlResource);
            browser_->clearHistory();
            const QString title = browser_->documentTitle();
            setWindowTitle(title.isEmpty() ? QStringLiteral("ヘルプ") : title);
        }
        showContents();
    }

private:
    QPushButton* button(const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setFont(designFont(kFacePGothic, 10));
        // None of the buttons becomes the default button when it takes focus.
        b->setAutoDefault(false);
        return b;
    }

    void showContents() {
        // After an anchor is followed, the source carries a fragment and differs from page_, so
        // the page is set again without it before scrolling to the top.
        if (browser_->source() != page_) browser_->setSource(page_);
        browser_->verticalScrollBar()->setValue(0);
    }

    HelpBrowser* browser_;
    QUrl page_;
};

QPointer<HelpViewer> gViewer;

// The margins the platform's frame adds around a shown window.
QMargins frameOf(const QWidget* window) {
    // A null or hidden window yields zero margins, which WinHelp reads as "not framed yet".
    if (!window || !window->isVisible()) return QMargins();
    const QRect frame = window->frameGeometry(), inside = window->geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}

QRect availableFor(const QWidget* owner) {
    // The screen under the centre of the owner's frame comes first, then the owner's own screen,
    // then the primary one. With no screen at all the result is an empty QRect, and
    // helpViewerPlace then keeps to no screen.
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
    // The place includes the frame, so the client is that size minus the frame. A window's move()
    // positions its frame.
    viewer->resize(place.size().shrunkBy(frame));
    viewer->move(place.topLeft());
}

} // namespace

QString helpResource(const QString& bareName) {
    // A bare name only: a folder in it is not a name the program gives.
    if (bareName.isEmpty() || bareName.contains(QLatin1Char('/'))) return QString();
    const QString resource = kHelpFolder + bareName;
    // A resource name that does not exist, or that names a folder, gives an empty string.
    return QFileInfo(resource).isFile() ? resource : QString();
}

QRect helpViewerPlace(const QRect& ownerFrame, const QSize& size, const QMargins& frame, const QRect& available) {
    const QPoint beside = ownerFrame.topLeft() + QPoint(40, 40);
    // An owner at (100,100) puts the viewer at (140,140).
    if (available.isEmpty()) return QRect(beside, size.grownBy(frame)); // no screen to keep to
    // Shrinking to the available size keeps each clamp's upper end at or above its lower end.
    const QSize whole = size.grownBy(frame).boundedTo(available.size());
    QPoint at = ownerFrame.isNull() ? available.topLeft() + QPoint((available.width() - whole.width()) / 2,
                                                                   (available.height() - whole.height()) / 2)
                                    : beside;
    // With available (0,0,1920,1040), a whole size of 612 wide and an owner at x 1500: beside
    // gives 1540, the upper end is 1920−612 = 1308, so x becomes 1308.
    at.setX(std::clamp(at.x(), available.left(), available.left() + available.width() - whole.width()));
    at.setY(std::clamp(at.y(), available.top(), available.top() + available.height() - whole.height()));
    return QRect(at, whole);
}

int WinHelp(QWidget* owner, const char* file, int command, int /*data*/) {
    if (command != HELP_CONTENTS) return 0;
    const QString resource = helpResource(QString::fromUtf8(file ? file : ""));
    if (resource.isEmpty()) return 0;
    // Only a new viewer is placed; one that is already shown keeps where the user put it.
    const bool fresh = !gViewer || !gViewer->isVisible();
    if (fresh) {
        gViewer = new HelpViewer(owner);
        // Not framed yet: take the owner's frame for the viewer's.
        placeBeside(gViewer, owner, frameOf(owner));
    }
    gViewer->open(resource);
    // A minimized viewer is brought back before it is shown and raised.
    gViewer->setWindowState(gViewer->windowState() & ~Qt::WindowMinimized);
    gViewer->show();
    // Framed now, where the platform frames a window at once.
    const QMargins frame = frameOf(gViewer);
    // Where the platform frames the window later, the margins stay zero and the first placement
    // stands.
    if (fresh && !frame.isNull()) placeBeside(gViewer, owner, frame);
    gViewer->raise();
    gViewer->activateWindow();
    return 1;
}

QWidget* helpViewerWindow() { return gViewer && gViewer->isVisible() ? gViewer.data() : nullptr; }

void closeHelpViewer() {
    // Closing also deletes it, through WA_DeleteOnClose.
    if (gViewer) gViewer->close();
}
