/*
 * Turns tagged text into HTML in two passes. The first reads it token by token, remembers the
 * latest value of each tag, and yields one glyph for each character. The second writes each glyph
 * with its own colour, size and spacing. No glyph depends on an element opened by another.
 */
#include "shell/controls/Markup.h"

#include <QFontMetricsF>
#include <QRegularExpression>

namespace {

/// One character with the markup that applies to it.
struct Glyph {
    QChar character;
    QString color;
    int pixelSize = 0;
    /// What it lacks, on each side, of its fixed width.
    double padding = 0;
};

/// 0 for no size of its own.
int PixelSize(const QString& size, const QFont& font) {
    // In a 40 pixel font "50%" gives 40 * 50 / 100 = 20. The font must be sized in pixels, because
    // pixelSize() is -1 for one sized in points.
    return size.endsWith('%') ? font.pixelSize() * size.chopped(1).toInt() / 100 : size.toInt();
}

QList<Glyph> Parse(const QString& text, const QFont& font) {
    // A tag is tried first, then any single character, so an unknown tag comes out letter by
    // letter. Without the option the dot would skip line breaks and lose them.
    static const QRegularExpression token(R"(</?(color|size|mspace)(?:=([#\w%]+))?>|.)",
                                          QRegularExpression::DotMatchesEverythingOption);
    const QFontMetricsF metrics(font);
    QHash<QString, QString> open;
    QList<Glyph> glyphs;
    for (const QRegularExpressionMatch& match : token.globalMatch(text)) {
        if (match.hasCaptured(1)) {
            // A closing tag captures no value, so it stores an empty one. Tags of one kind
            // therefore do not nest.
            open[match.captured(1)] = match.captured(2);
            continue;
        }
        const QChar character = match.captured().front();
        const double width = open["mspace"].toDouble();
        // A width of 20 and an advance of 12 leave 4 on each side. A character wider than the
        // width gets a negative padding.
        const double padding = width > 0 ? (width - metrics.horizontalAdvance(character)) / 2 : 0;
        glyphs.append({character, open["color"], PixelSize(open["size"], font), padding});
    }
    return glyphs;
}

} // namespace

QString Markup::ToHtml(const QString& text, const QFont& font) {
    const QList<Glyph> glyphs = Parse(text, font);
    QString html;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        // Letter spacing follows a character, so it joins this one's right padding to the next
        // one's left. Past the end, value() gives a default glyph with padding 0.
        const double spacing = glyph.padding + glyphs.value(i + 1).padding;
        QString style = glyph.pixelSize == 0 ? QString() : QString("font-size:%1px;").arg(glyph.pixelSize);
        if (spacing != 0) style += QString("letter-spacing:%1px;").arg(spacing);

        // Escaping comes first, or it would also escape the markup inserted here.
        QString piece = QString(glyph.character).toHtmlEscaped().replace('\n', "<br>").replace(' ', "&nbsp;");
        if (!glyph.color.isEmpty()) piece = "<font color=\"" + glyph.color + "\">" + piece + "</font>";
        html += style.isEmpty() ? piece : "<span style=\"" + style + "\">" + piece + "</span>";
    }
    return html;
}

bool Markup::NeedsRichText(const QString& text) {
    return text.contains("<size=") || text.contains("<mspace=");
}
