#include "ui/info/help_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "ui/info/help_page_style.h"

namespace {

// Text of a help page: HTML in the encoding it declares (UTF-8 when it
// declares none), with no byte that encoding cannot read and no control
// character that a text never holds. Anything else (a picture, a program,
// the old binary help format, Shift-JIS read as UTF-8) is not shown, so as
// not to fill the viewer with garbled characters.
bool decodeHelpText(const QByteArray& data, QString* text) {
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (!decoder.isValid()) return false;
    const QString decoded = decoder.decode(data);
    if (decoder.hasError()) return false;
    for (const QChar c : decoded) {
        if (c == QChar::ReplacementCharacter) return false;
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r') &&
            c != QLatin1Char('\f'))
            return false;
    }
    *text = decoded;
    return true;
}

bool hasHtmlMarkup(const QString& text) {
    return text.contains(QLatin1String("<html"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("<body"), Qt::CaseInsensitive);
}

// The viewer's own pages share one form: what happened, where, and that
// the simulation is not affected.
QString ownPage(const QString& heading, const QString& sentence, const QStringList& folders) {
    QString where;
    for (const QString& f : folders) where += QStringLiteral("<li>%1</li>").arg(f.toHtmlEscaped());
    return QStringLiteral("<h3>%1</h3><p>%2</p><ul>%3</ul><p>シミュレーションはこのまま続けられます。</p>")
        .arg(heading, sentence, where);
}

QString cannotShowPage(const QString& path, BoundedRead::Result why) {
    const QFileInfo info(path);
    const QString name = info.fileName().toHtmlEscaped();
    const QStringList folder{info.absolutePath()};
    switch (why) {
    case BoundedRead::TooLarge:
        return ownPage(QStringLiteral("ヘルプファイルが大きすぎます"),
                       QStringLiteral("ヘルプファイル「%1」は次の場所にありますが、ヘルプとして開ける大きさ"
                                      "（%2 KB まで）を超えているため開きませんでした。")
                           .arg(name)
                           .arg(kHelpFileLimit / 1024),
                       folder);
    case BoundedRead::NotAFile:
    case BoundedRead::Unreadable:
        return ownPage(QStringLiteral("ヘルプファイルを読み込めません"),
                       QStringLiteral("ヘルプファイル「%1」は次の場所にありますが、読み込めませんでした。").arg(name),
                       folder);
    case BoundedRead::Read:
        break;
    }
    return ownPage(QStringLiteral("ヘルプファイルを表示できません"),
                   QStringLiteral("ヘルプファイル「%1」は次の場所にありますが、ヘルプとして読める形式ではありません。")
                       .arg(name),
                   folder);
}

// Reads the file open at fd into r if it is a regular file within limit.
// A file may say it is smaller than it is (or grow): one byte more than
// allowed is read to know.
void readOpened(int fd, qint64 limit, BoundedRead* r) {
    struct stat opened;
    if (::fstat(fd, &opened) != 0) return;
    if (!S_ISREG(opened.st_mode)) {
        r->result = BoundedRead::NotAFile;
        return;
    }
    if (opened.st_size > limit) {
        r->result = BoundedRead::TooLarge;
        return;
    }
    QByteArray data(std::min<qint64>(limit, opened.st_size) + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got <= limit) {
        if (got == data.size()) data.resize(std::min<qint64>(limit + 1, 2 * data.size()));
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return;
        got += n;
    }
    if (got > limit) {
        r->result = BoundedRead::TooLarge;
        return;
    }
    data.truncate(got);
    r->data = std::move(data);
    r->result = BoundedRead::Read;
}

} // namespace

void (*gHelpFileBeforeOpen)(const QString& path) = nullptr;

BoundedRead readBounded(const QString& path, qint64 limit) {
    BoundedRead r;
    const QByteArray name = QFile::encodeName(path);
    struct stat seen;
    if (::stat(name.constData(), &seen) != 0) return r;
    // Opening a pipe or a device could wait or never end; only a regular
    // file has an end to read to.
    if (!S_ISREG(seen.st_mode)) {
        r.result = BoundedRead::NotAFile;
        return r;
    }
    if (seen.st_size > limit) {
        r.result = BoundedRead::TooLarge;
        return r;
    }
    if (gHelpFileBeforeOpen) gHelpFileBeforeOpen(path);
    // The name may hold something else by now: open it without waiting
    // and look again at what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return r;
    readOpened(fd, limit, &r);
    ::close(fd);
    return r;
}

// Whether Qt may be given the page: what it would build is within a
// page's bounds.
bool buildsLittle(const HelpPageShape& shape) {
    return helpPageFits(shape) && shape.styleSheets <= kHelpPageStyleBytes;
}

HelpPage readHelpPage(const QString& path) {
    const BoundedRead read = readBounded(path, kHelpFileLimit);
    HelpPage page;
    if (read.result == BoundedRead::Read && decodeHelpText(read.data, &page.html) && hasHtmlMarkup(page.html)) {
        page.shape = helpPageShape(page.html);
        page.shown = buildsLittle(page.shape);
        if (page.shown) return page;
    }
    page.html = cannotShowPage(path, read.result);
    return page;
}

QString helpNotFoundPage(const QString& bareName, const QStringList& folders) {
    return ownPage(QStringLiteral("ヘルプファイルが見つかりません"),
                   QStringLiteral("ヘルプファイル「%1」は次の場所にありませんでした。").arg(bareName.toHtmlEscaped()),
                   folders);
}

QString helpResourcePath(const QUrl& url, const QString& folder) {
    if (folder.isEmpty() || !url.isLocalFile()) return QString();
    // The canonical path follows every link and drops every "..", so a name
    // that leads elsewhere by any way shows where it really leads.
    const QFileInfo target(QFileInfo(url.toLocalFile()).canonicalFilePath());
    if (target.filePath().isEmpty() || target.absolutePath() != folder || !target.isFile()) return QString();
    return target.filePath();
}

HelpPageLoads::HelpPageLoads(const HelpPageShape& page)
    : steps_(page.steps), reliesOnDisplay_(page.reliesOnDisplay) {
    counts_.styleBytes = page.styleSheets;
    counts_.styleWork = page.styleWork;
}

bool HelpPageLoads::takeName() {
    if (counts_.names >= kHelpPageNames) return false;
    ++counts_.names;
    return true;
}

bool HelpPageLoads::readFile(const QString& path, qint64 limit, QByteArray* data) {
    if (counts_.files >= kHelpPageFiles) return false;
    ++counts_.files;
    BoundedRead read = readBounded(path, std::min({limit, kHelpFileLimit, kHelpPageBytes - counts_.bytes}));
    if (read.result != BoundedRead::Read) return false;
    counts_.bytes += read.data.size();
    *data = std::move(read.data);
    return true;
}

QImage HelpPageLoads::picture(const QString& path) {
    const auto known = pictures_.constFind(path);
    if (known != pictures_.constEnd()) return *known;
    QImage& picture = pictures_[path]; // a refused file is not read again either
    QByteArray data;
    if (!readFile(path, kHelpFileLimit, &data)) return picture;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A small file can still unpack to a picture of gigabytes.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kHelpImageSide || size.height() > kHelpImageSide) return picture;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > kHelpPagePixels - counts_.pixels) return picture;
    counts_.pixels += pixels;
    const QImage read = reader.read();
    // Every place that shows it as a pixmap then shares these pixels.
    picture = read.convertToFormat(read.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

QString HelpPageLoads::styleSheet(const QString& path) {
    QString text;
    if (styleSheets_.contains(path) || counts_.styleSheets >= kHelpPageStyleSheets) return text;
    styleSheets_.insert(path);
    ++counts_.styleSheets;
    QByteArray data;
    if (!readFile(path, kHelpPageStyleBytes - counts_.styleBytes, &data)) return text;
    counts_.styleBytes += data.size();
    if (!decodeHelpText(data, &text)) return QString();
    const HelpStyleCost cost = helpStyleSheetCost(text, steps_);
    const bool tooDear = cost.work > kHelpPageStyleWork - counts_.styleWork;
    if (tooDear || cost.largeLength || (reliesOnDisplay_ && cost.setsDisplay)) return QString();
    counts_.styleWork += cost.work;
    return text;
}
