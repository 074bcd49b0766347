#include "ui/info/help_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>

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

} // namespace

BoundedRead readBounded(const QString& path, qint64 limit) {
    BoundedRead r;
    const QFileInfo info(path);
    if (!info.exists()) return r;
    // Opening a pipe or a device could wait or never end; only a regular
    // file has an end to read to.
    if (!info.isFile()) {
        r.result = BoundedRead::NotAFile;
        return r;
    }
    if (info.size() > limit) {
        r.result = BoundedRead::TooLarge;
        return r;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return r;
    if (file.isSequential()) { // replaced by something else since the look above
        r.result = BoundedRead::NotAFile;
        return r;
    }
    // A file may say it is smaller than it is (or grow): read one byte more
    // than allowed to know.
    r.data = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        r.data.clear();
        return r;
    }
    if (r.data.size() > limit) {
        r.data.clear();
        r.result = BoundedRead::TooLarge;
        return r;
    }
    r.result = BoundedRead::Read;
    return r;
}

HelpPage readHelpPage(const QString& path) {
    const BoundedRead read = readBounded(path, kHelpFileLimit);
    HelpPage page;
    if (read.result == BoundedRead::Read && decodeHelpText(read.data, &page.html) && hasHtmlMarkup(page.html)) {
        page.shown = true;
        return page;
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

QString readHelpText(const QString& path) {
    const BoundedRead read = readBounded(path, kHelpFileLimit);
    QString text;
    if (read.result == BoundedRead::Read) decodeHelpText(read.data, &text);
    return text;
}

QImage readHelpImage(const QString& path) {
    BoundedRead read = readBounded(path, kHelpFileLimit);
    if (read.result != BoundedRead::Read) return QImage();
    QBuffer buffer(&read.data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A small file can still unpack to a picture of gigabytes.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kHelpImageSide || size.height() > kHelpImageSide) return QImage();
    return reader.read();
}
