/*
 * Builds a results summary into one SVG string by appending elements from back to front. Later SVG
 * elements paint over earlier ones, so the order is the layering: white background, row shading,
 * scale lines, then each row's interval bar and point. The helpers return finished text and share
 * only the pixel constants, through which a rate becomes an x and a row index a y.
 */
#include "tournament/ResultsChart.h"

#include <cstdio>

#include "tournament/Pairings.h"

namespace tarnwick {

namespace {

// The chart's geometry in pixels.
constexpr int width = 800;
constexpr int namesRight = 160;  // the names end here and the plot begins
constexpr int plotWidth = 400;
constexpr int rowsTop = 82;
constexpr int rowHeight = 24;
// The image grows with the pairing count: fourteen rows end the plot at 82 + 14 * 24 = 418 and the
// image at 466. The 48 pixels below the rows hold the lower scale labels and the closing note.
constexpr int rowsBottom = rowsTop + pairingCount * rowHeight;
constexpr int height = rowsBottom + 48;

// The rate is a fraction, not a percentage: 0.5 gives 160 + 0.5 * 400 = 360, the middle of the
// plot.
double xOf(double rate) {
    return namesRight + rate * plotWidth;
}

// The added half puts y in the middle of the row's band: row 0 gives 82 + 12 = 94.
double yOf(int row) {
    return rowsTop + (row + 0.5) * rowHeight;
}

// Output beyond 511 characters is cut off, so text of any length, such as the caption, is joined
// on by the callers instead of being passed in here.
template <class... Args>
std::string formatted(const char* format, Args... args) {
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// Entities go only to the output, which is not read again, so the ampersand of an entity just
// written is not escaped a second time.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

// The content is escaped here and must come in raw. The style goes in as it stands, so it has to
// be complete, well-formed attributes.
std::string text(double x, double y, const char* anchor, const char* style,
                 std::string_view content) {
    return formatted(R"(<text x="%.1f" y="%.1f" text-anchor="%s" %s>)", x, y, anchor, style) +
           escaped(content) + "</text>\n";
}

std::string line(double x1, double y1, double x2, double y2, const char* style) {
    return formatted(R"(<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" %s/>)", x1, y1, x2, y2,
                     style) +
           "\n";
}

std::string scale() {
    std::string out;
    for (int percent = 0; percent <= 100; percent += 25) {
        const double x = xOf(percent / 100.0);
        const auto label = std::to_string(percent) + " %";
        out += text(x, rowsTop - 8, "middle", R"(class="scale")", label);
        out += text(x, rowsBottom + 18, "middle", R"(class="scale")", label);
        // The 50 % line is drawn after the loop instead, because a grey line under it would show
        // through the gaps of its dashes.
        if (percent != 50) out += line(x, rowsTop, x, rowsBottom, R"(stroke="#d3d7cf")");
    }
    return out + line(xOf(0.5), rowsTop - 2, xOf(0.5), rowsBottom + 2,
                      R"(stroke="#a40000" stroke-width="1.5" stroke-dasharray="5 3")");
}

// Every other row is shaded, so that a name is easy to follow to its bar.
std::string shading() {
    std::string out;
    for (int p = 0; p < pairingCount; p += 2) {
        out += formatted(R"(<rect x="0" y="%d" width="%d" height="%d" fill="#f2f2f2"/>)",
                         rowsTop + p * rowHeight, width, rowHeight) +
               "\n";
    }
    return out;
}

std::string row(int p, const GameTally& tally) {
    const double y = yOf(p);
    // SVG places text by its baseline, so a few pixels are added to y to bring the letters level
    // with the bar.
    std::string out = text(namesRight - 10, y + 4.5, "end", R"(class="name")", pairings[p].name);
    const double right = namesRight + plotWidth + 14;
    // A tally without games has a rate of 0 and the whole range as its interval, which would draw
    // a bar across the entire plot; a note stands in its place.
    if (tally.games == 0) return out + text(right, y + 4, "start", R"(class="note")", "no games");
    const ScoreInterval interval = tally.interval();
    const char* bar = R"(stroke="#3465a4" stroke-width="2")";
    out += line(xOf(interval.low), y, xOf(interval.high), y, bar);
    out += line(xOf(interval.low), y - 5, xOf(interval.low), y + 5, bar);
    out += line(xOf(interval.high), y - 5, xOf(interval.high), y + 5, bar);
    out += formatted(R"(<circle cx="%.1f" cy="%.1f" r="4.5" fill="#204a87"/>)",
                     xOf(tally.scoreRate()), y) +
           "\n";
    const auto note = formatted("%.1f %%  [%.1f, %.1f]  n = %lld", 100 * tally.scoreRate(),
                                100 * interval.low, 100 * interval.high, tally.games);
    return out + text(right, y + 4, "start", R"(class="note")", note);
}

}  // namespace

std::string resultsChart(const ResultsSummary& summary, std::string_view caption) {
    std::string svg = formatted(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">)",
        width, height, width, height);
    svg += R"(
<style>
text { font-family: 'DejaVu Sans', Verdana, sans-serif; fill: #2e3436; }
.title { font-size: 16px; font-weight: bold; }
.caption, .scale, .note { font-size: 12px; }
.caption, .scale { fill: #555753; }
.name { font-size: 13px; }
</style>
<rect width="100%" height="100%" fill="white"/>
)";
    svg += text(12, 22, "start", R"(class="title")",
                "Score rate of the A side per pairing, with 95 % Wilson intervals");
    svg += text(12, 42, "start", R"(class="caption")", caption);
    svg += shading() + scale();
    for (int p = 0; p < pairingCount; ++p) svg += row(p, summary.pairings[p]);
    svg += text(12, height - 8, "start", R"(class="caption")",
                "The A side is Computer A or A knows B; a drawn game counts for white.");
    return svg + "</svg>\n";
}

}  // namespace tarnwick
