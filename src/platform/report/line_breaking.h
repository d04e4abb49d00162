// Breaking a paragraph into the lines of a box: at blanks, and inside a word
// that is wider than the box where it meets the edge.
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace skx::report {

// The width of a text in the unit of the room.
using MeasureText = std::function<double(QStringView)>;

// The lines of a paragraph (no line breaks in it) in a room of the given
// width. Every line but a single character too wide for the room fits.
// Words are measured once and a line only where it nears the edge, so the
// time grows with the paragraph's length, not with its square.
std::vector<QString> BreakParagraph(const QString& paragraph, double room,
                                    const MeasureText& measure);

}  // namespace skx::report
