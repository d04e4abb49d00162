#include "platform/report/line_breaking.h"

#include <QList>

#include <algorithm>

namespace skx::report {
namespace {

// Breaks a word wider than the room into pieces that fit, the last piece
// left in *rest (with its width in *restWidth) to begin the next line.
void BreakWord(QStringView word, double room, const MeasureText& measure,
               std::vector<QString>* lines, QString* rest, double* restWidth) {
  // The characters' own widths give where each piece should end; the piece
  // is then measured whole (kerning) and moved by a character where needed.
  std::vector<double> advance(static_cast<size_t>(word.size()));
  for (qsizetype i = 0; i < word.size(); ++i)
    advance[static_cast<size_t>(i)] = measure(word.mid(i, 1));
  qsizetype start = 0;
  while (true) {
    if (word.size() - start <= 1) {  // a last character begins the next line, fit or not
      *rest = word.mid(start).toString();
      *restWidth = measure(*rest);
      return;
    }
    double sum = 0;
    qsizetype end = start;
    while (end < word.size() && sum + advance[static_cast<size_t>(end)] <= room)
      sum += advance[static_cast<size_t>(end++)];
    if (end == word.size()) {
      // The rest fits by its characters; measured whole it may not.
      const double whole = measure(word.mid(start));
      if (whole <= room || end - start <= 1) {
        *rest = word.mid(start).toString();
        *restWidth = whole;
        return;
      }
    }
    end = std::max(end, start + 1);
    while (end - start > 1 && measure(word.mid(start, end - start)) > room) --end;
    while (end < word.size() && measure(word.mid(start, end + 1 - start)) <= room) ++end;
    lines->push_back(word.mid(start, end - start).toString());
    start = end;
  }
}

}  // namespace

std::vector<QString> BreakParagraph(const QString& paragraph, double room,
                                    const MeasureText& measure) {
  std::vector<QString> lines;
  const double blank = measure(u" ");
  // Below this distance from the edge the sum of the words' widths is not
  // trusted and the line is measured whole.
  const double margin = std::max(blank, 0.0) * 2;
  QString line;
  double width = 0;
  for (const QStringView word : QStringView(paragraph).split(u' ', Qt::SkipEmptyParts)) {
    const double wordWidth = measure(word);
    if (!line.isEmpty()) {
      double longer = width + blank + wordWidth;
      if (longer > room - margin && longer <= room + margin) {
        longer = measure(QString(line + u' ' + word.toString()));
      }
      if (longer <= room) {
        line += u' ';
        line += word;
        width = longer;
        continue;
      }
      lines.push_back(line);
    }
    if (wordWidth <= room) {
      line = word.toString();
      width = wordWidth;
    } else {
      BreakWord(word, room, measure, &lines, &line, &width);
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace skx::report
