#include "platform/report/report_layout.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <numeric>
#include <tuple>

#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"
#include "platform/report/formula_eval.h"
#include "platform/report/picture.h"
#include "platform/report/report_paint.h"

namespace skx::report {
namespace {

constexpr size_t kMaxFormulaDepth = 16;  // {@A} using {@B} using ...
// What one report may print, far above any real report.
constexpr size_t kMaxPages = 5000;
constexpr size_t kMaxItems = 2000000;
constexpr size_t kItemsPerPage = 256;  // room made at once for a page's items
constexpr size_t kMaxCrossKeys = 500;  // rows or columns of a crosstab
// Rows laid out, the subreports' rows each time they print counted in.
constexpr size_t kMaxLaidRows = 1000000;

using Row = std::vector<int32_t>;

class Layout : public FormulaContext {
 public:
  Layout(const ReportDefinition& d, const ReportRows& rows, SubreportData* subs, Document* doc,
         std::string* error)
      : d_(d), rows_(rows), subs_(subs), doc_(doc), error_(error) {
    originX_ = d.marginLeft;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    date_ = text;
    std::strftime(text, sizeof text, "%H:%M", &local);
    time_ = text;
  }
  // A subreport laid out below the outer layout's current band, sharing its
  // pages: its page breaks are the outer report's.
  Layout(const ReportDefinition& d, const ReportRows& rows, Layout* outer, double dx)
      : d_(d),
        rows_(rows),
        subs_(outer->subs_),
        doc_(outer->doc_),
        error_(outer->error_),
        outer_(outer),
        items_(outer->items_),
        laid_(outer->laid_),
        located_(outer->located_),
        date_(outer->date_),
        time_(outer->time_) {
    originX_ = outer->originX_ + dx;
  }

  // FormulaContext
  Value Field(int column) override { return rows_.At(*row_, column); }
  bool FormulaField(const std::string& name, Value* value, std::string* error) override {
    for (const report::FormulaField& f : d_.formulas) {
      if (!os::SameTextAscii(f.name, name)) continue;
      if (f.fromJob) {
        *value = f.literal;
      } else if (f.formula.empty()) {
        *value = Value::Text("");
      } else if (std::any_of(evaluating_.begin(), evaluating_.end(), [&](const std::string& e) {
                   return os::SameTextAscii(e, name);
                 })) {
        if (error->empty()) *error = "formula @" + name + " refers to itself";
        *value = {};
      } else if (evaluating_.size() >= kMaxFormulaDepth) {
        if (error->empty())
          *error = "formula @" + name + ": formula fields use formula fields more than " +
                   std::to_string(kMaxFormulaDepth) + " deep";
        *value = {};
      } else {
        const bool clean = error->empty();
        evaluating_.push_back(name);
        *value = Evaluate(*f.formula.root, *this, error);
        evaluating_.pop_back();
        if (clean && !error->empty()) Locate(f.formula, error);
      }
      return true;
    }
    // A subreport sees the formula fields of the reports around it.
    return outer_ != nullptr && outer_->FormulaField(name, value, error);
  }
  void ForEachScopeRow(const std::function<void()>& visit) override {
    const Row* saved = row_;
    const long current = current_;
    for (size_t i = scopeBegin_; i < scopeEnd_; ++i) {
      row_ = &rows_.rows[order_[i]];
      current_ = static_cast<long>(i);
      visit();
    }
    row_ = saved;
    current_ = current;
  }
  bool ReportValue(const std::string& name, Value* value) override {
    if (name == "currentdate") {
      *value = Value::Text(date_);
    } else if (name == "currenttime") {
      *value = Value::Text(time_);
    } else if (name == "pagenumber") {
      *value = Value::Number(static_cast<double>(doc_->pages.size()));
    } else {
      *value = Value::Text(kTotalPagesMark);
    }
    return true;
  }
  bool AtRow(int offset, const std::function<void()>& visit) override {
    if (current_ < 0) return false;
    const long at = current_ + offset;
    if (at < 0 || at >= static_cast<long>(order_.size())) return false;
    const Row* saved = row_;
    const long savedCurrent = current_;
    row_ = &rows_.rows[order_[static_cast<size_t>(at)]];
    current_ = at;
    visit();
    row_ = saved;
    current_ = savedCurrent;
    return true;
  }
  // Kept per node and group: the next row adds to the last row's total.
  bool Running(const FormulaNode& node, Value* value, std::string* error) override {
    if (current_ < 0) return false;
    RunningTotal& run = running_[{&node, scopeBegin_}];
    const size_t upTo = static_cast<size_t>(current_);
    if (!run.started || run.last > upTo)
      run = {true, scopeBegin_, 0, 0};
    else if (run.last == upTo) {
      *value = node.name == "runningcount" ? Value::Number(run.count) : Value::Number(run.sum);
      return true;
    } else {
      ++run.last;
    }
    const Row* saved = row_;
    for (; run.last <= upTo && error->empty(); ++run.last) {
      row_ = &rows_.rows[order_[run.last]];
      const Value v = Evaluate(*node.args[0], *this, error);
      if (v.IsNull()) continue;
      ++run.count;
      if (node.name == "runningsum") {
        if (v.kind != Value::Kind::kNumber) {
          if (error->empty()) *error = "runningsum needs numbers";
          break;
        }
        run.sum += v.number;
      }
    }
    run.last = upTo;
    row_ = saved;
    *value = node.name == "runningcount" ? Value::Number(run.count) : Value::Number(run.sum);
    return true;
  }
  Value* AggregateSlot(const FormulaNode& node, bool* known) override {
    const auto [slot, added] = aggregates_.try_emplace({&node, scopeBegin_, scopeEnd_});
    *known = !added;
    return &slot->second;
  }

  bool Run(const Formula& selection) {
    if (!SelectAndSort(selection)) return false;
    Print();
    if (!error_->empty()) return false;
    NumberPages();
    return true;
  }

 private:
  // The rows the selection selects, in printing order.
  bool SelectAndSort(const Formula& selection) {
    for (size_t r = 0; r < rows_.rows.size() && error_->empty(); ++r) {
      row_ = &rows_.rows[r];
      if (selection.empty() || Eval(selection).IsTrue()) order_.push_back(r);
    }
    if (!error_->empty()) return false;
    Sort();
    return error_->empty();
  }

  // The subreports of a band, below it, each with the rows whose link
  // fields hold this row's values.
  void RunSubreports(const Band& band) {
    for (const Subreport& sub : band.subreports) {
      if (!error_->empty()) return;
      SubreportRows& data = (*subs_)[&sub];
      Layout inner(*sub.definition, data.rows, this, sub.x);
      if (!data.ordered) {
        if (!inner.SelectAndSort(sub.definition->selection)) return;
        for (size_t r : inner.order_) {
          std::string key;
          bool known = true;
          for (int column : data.linkColumns) {
            const Value v = data.rows.At(data.rows.rows[r], column);
            known = known && !v.IsNull();
            key += JoinKey(v) + '\x1f';
          }
          if (known) data.byKey[key].push_back(r);
        }
        data.ordered = true;
      }
      std::string key;
      bool known = true;
      for (const SubreportLink& link : sub.links) {
        const Value v = Eval(link.from);
        known = known && !v.IsNull();
        key += JoinKey(v) + '\x1f';
      }
      if (!error_->empty()) return;
      if (const auto rows = data.byKey.find(key); known && rows != data.byKey.end())
        inner.order_ = rows->second;
      inner.y_ = y_;
      inner.bodyStart_ = bodyStart_;
      inner.Print();
      y_ = inner.y_;
    }
  }

  Value Eval(const Formula& f) {
    if (f.empty()) return {};
    const bool clean = error_->empty();
    Value v = Evaluate(*f.root, *this, error_);
    if (clean && !error_->empty()) Locate(f, error_);
    return v;
  }
  // Begins the message with the place of the formula, once.
  void Locate(const Formula& f, std::string* error) {
    if (*located_) return;
    *located_ = true;
    *error = FormulaPlace(d_, f) + *error;
  }

  // Groups sort first, outermost first; then the sort keys. Rows with no
  // value sort before all others; equal rows keep their table order.
  void Sort() {
    std::vector<const Formula*> formulas;
    std::vector<bool> descending;
    for (const Group& g : d_.groups) formulas.push_back(&g.key), descending.push_back(false);
    for (const SortKey& k : d_.sort) formulas.push_back(&k.key), descending.push_back(k.descending);
    if (formulas.empty()) return;
    std::vector<std::vector<Value>> values(rows_.rows.size());
    for (size_t r : order_) {
      row_ = &rows_.rows[r];
      for (const Formula* f : formulas) values[r].push_back(Eval(*f));
    }
    std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
      for (size_t k = 0; k < formulas.size(); ++k) {
        const Value& va = values[a][k];
        const Value& vb = values[b][k];
        if (va.IsNull() != vb.IsNull()) return va.IsNull() != descending[k];
        int order = 0;
        if (!CompareValues(va, vb, &order, error_) || order == 0) continue;
        return descending[k] ? order > 0 : order < 0;
      }
      return false;
    });
  }

  double BodyBottom() const {
    if (outer_ != nullptr) return outer_->BodyBottom();
    return d_.pageHeight - d_.marginBottom - d_.pageFooter.height;
  }

  void StartPage() {
    if (doc_->pages.size() >= kMaxPages && error_->empty())
      *error_ =
          d_.path + ": the report would print more than " + std::to_string(kMaxPages) + " pages";
    doc_->pages.emplace_back();
    doc_->pages.back().reserve(kItemsPerPage);
    y_ = d_.marginTop;
    if (doc_->pages.size() == 1) Place(d_.reportHeader, false);
    Place(d_.pageHeader, false);
  }

  void EndPage() {
    y_ = BodyBottom();
    Place(d_.pageFooter, false);
  }

  void Scope(size_t begin, size_t end) {
    scopeBegin_ = begin;
    scopeEnd_ = end;
  }

  // Ends the page and starts the next, with the headers of the open groups
  // that repeat theirs.
  void NewPage() {
    if (outer_ != nullptr) {
      outer_->NewPage();
      y_ = outer_->y_;
    } else {
      EndPage();
      StartPage();
    }
    const Row* row = row_;
    const long current = current_;
    const size_t begin = scopeBegin_, end = scopeEnd_;
    for (size_t l = 0; l < openDepth_; ++l) {
      if (!d_.groups[l].repeatHeader) continue;
      row_ = &rows_.rows[order_[open_[l].first]];
      current_ = static_cast<long>(open_[l].first);
      Scope(open_[l].first, open_[l].last);
      Place(d_.groups[l].header, false);
    }
    row_ = row;
    current_ = current;
    Scope(begin, end);
    bodyStart_ = y_;
  }

  // Room left on this page, and on a new one.
  double Room() const { return BodyBottom() - y_; }
  double FreshRoom() const { return BodyBottom() - FreshTop(); }
  // Where the body begins on a new page, below the repeated headers.
  double FreshTop() const {
    double top = outer_ != nullptr ? outer_->FreshTop() : d_.marginTop + d_.pageHeader.height;
    for (size_t l = 0; l < openDepth_; ++l)
      if (d_.groups[l].repeatHeader) top += d_.groups[l].header.height;
    return top;
  }
  bool OnFreshPage() const { return y_ <= bodyStart_ + 1e-6; }
  // A new page when the height does not fit here but would there.
  void KeepTogether(double height) {
    if (height > Room() + 1e-6 && !OnFreshPage()) NewPage();
  }

  // The band's height on the current row: 0 when it is suppressed, more
  // where wrapped texts need more lines than their boxes hold.
  double Height(const Band& band) {
    if (band.height <= 0 && band.elements.empty()) return 0;
    if (!band.suppress.empty() && Eval(band.suppress).IsTrue()) return 0;
    return band.height + Growth(band, nullptr);
  }

  // The text of a text or field element; its wrapped lines when it wraps.
  std::string ElementText(const Element& e) {
    return e.kind == Element::Kind::kField ? FieldText(e) : e.text;
  }
  std::vector<std::string> Lines(const Element& e) { return WrapText(ElementText(e), e.font, e.w); }
  // How much each wrapping element grows on this row (in *shift, by
  // element), and the band's growth: the most that an element grows.
  double Growth(const Band& band, std::vector<double>* grown) {
    double most = 0;
    if (grown != nullptr) grown->assign(band.elements.size(), 0);
    for (size_t i = 0; i < band.elements.size(); ++i) {
      const Element& e = band.elements[i];
      const bool grows = e.wrap || e.kind == Element::Kind::kCrossTab;
      if (!grows || (!e.suppress.empty() && Eval(e.suppress).IsTrue())) continue;
      const double need = e.kind == Element::Kind::kCrossTab
                              ? CrossTabHeight(e) - e.h
                              : static_cast<double>(Lines(e).size()) * LineHeight(e.font) - e.h;
      if (need <= 0) continue;
      if (grown != nullptr) (*grown)[i] = need;
      most = std::max(most, need);
    }
    return most;
  }
  // Elements below a grown element move down with it.
  static double ShiftOf(const Band& band, const std::vector<double>& grown, const Element& e) {
    double shift = 0;
    for (size_t i = 0; i < band.elements.size(); ++i) {
      const Element& w = band.elements[i];
      if (grown[i] > 0 && e.y >= w.y + w.h - 1e-6) shift = std::max(shift, grown[i]);
    }
    return shift;
  }
  double DetailHeight(size_t i) {
    row_ = &rows_.rows[order_[i]];
    current_ = static_cast<long>(i);
    double height = 0;
    for (const Band& b : d_.details) height += Height(b);
    return height;
  }

  // Places the band at the current height; a band that does not fit goes to
  // a new page (page bands never move).
  // Subreports run below a band that may break (not in page bands and
  // repeated headers).
  void Place(const Band& band, bool mayBreak) {
    if (band.height <= 0 && band.elements.empty() && band.subreports.empty()) return;
    if (!band.suppress.empty() && Eval(band.suppress).IsTrue()) return;
    std::vector<double> grown;
    const double height = band.height + Growth(band, &grown);
    const Element* flowing = mayBreak ? FlowingCrossTab(band, height) : nullptr;
    if (flowing != nullptr) {
      // What stands above or beside the crosstab prints where the band
      // begins, what stands below it after the grid's end.
      const double top = y_;
      const double below = flowing->y + flowing->h;
      for (const Element& e : band.elements)
        if (&e != flowing && e.y < below - 1e-6) PlaceElement(e, top + e.y);
      PageItem at;
      at.x = originX_ + flowing->x;
      at.font = flowing->font;
      at.color = flowing->color;
      y_ = top + flowing->y;
      FlowCrossTab(*flowing, at);
      const double end = y_;
      for (const Element& e : band.elements)
        if (&e != flowing && e.y >= below - 1e-6) PlaceElement(e, end + e.y - below);
      y_ = end + std::max(0.0, band.height - below);
      if (mayBreak) RunSubreports(band);
      return;
    }
    if (mayBreak && height > Room() + 1e-6 && !OnFreshPage()) NewPage();
    for (const Element& e : band.elements) PlaceElement(e, y_ + e.y + ShiftOf(band, grown, e));
    y_ += height;
    if (mayBreak) RunSubreports(band);
  }

  // One element of a band with its top at y.
  void PlaceElement(const Element& e, double y) {
    if (!e.suppress.empty() && Eval(e.suppress).IsTrue()) return;
    PageItem item;
    item.x = originX_ + e.x;
    item.y = y;
    item.w = e.w;
    item.h = e.h;
    item.align = e.align;
    item.font = e.font;
    item.lineWidth = e.lineWidth;
    item.angle = e.angle;
    item.color = e.color;
    item.fill = e.fill;
    if (e.wrap && (e.kind == Element::Kind::kText || e.kind == Element::Kind::kField)) {
      PlaceLines(e, item);
      return;
    }
    switch (e.kind) {
      case Element::Kind::kText:
        item.text = e.text;
        break;
      case Element::Kind::kPageNumber:
        item.text = e.text;
        item.pageNumber = true;
        break;
      case Element::Kind::kField:
        item.text = FieldText(e);
        break;
      case Element::Kind::kLine:
        item.kind = PageItem::Kind::kLine;
        break;
      case Element::Kind::kBox:
        item.kind = PageItem::Kind::kBox;
        break;
      case Element::Kind::kCrossTab:
        PlaceCrossTab(e, item);
        return;
      case Element::Kind::kImage:
        item.kind = PageItem::Kind::kImage;
        item.text = e.value.empty()
                        ? (std::filesystem::path(d_.path).parent_path() / e.image).string()
                        : PictureOf(e);
        break;
    }
    if (item.kind == PageItem::Kind::kText && item.text.empty() && item.fill < 0) return;
    if (item.text.find(kTotalPagesMark) != std::string::npos) item.pageNumber = true;
    if (++*items_ > kMaxItems) {
      if (error_->empty())
        *error_ =
            d_.path + ": the report would print more than " + std::to_string(kMaxItems) + " items";
      return;
    }
    doc_->pages.back().push_back(std::move(item));
  }

  // The cells of a crosstab over the scope's rows, its keys in order.
  struct CrossTab {
    std::vector<Value> rows, columns;
    std::map<std::pair<size_t, size_t>, double> cells;
  };
  static size_t KeyIndex(std::vector<Value>* keys, const Value& key) {
    for (size_t i = 0; i < keys->size(); ++i) {
      int order = 0;
      std::string ignored;
      if ((*keys)[i].IsNull() == key.IsNull() &&
          (key.IsNull() || (CompareValues((*keys)[i], key, &order, &ignored) && order == 0)))
        return i;
    }
    keys->push_back(key);
    return keys->size() - 1;
  }
  CrossTab CrossTabOf(const Element& e) {
    CrossTab t;
    ForEachScopeRow([&] {
      if (t.rows.size() > kMaxCrossKeys || t.columns.size() > kMaxCrossKeys) return;
      const size_t r = KeyIndex(&t.rows, Eval(e.crossRows));
      const size_t c = KeyIndex(&t.columns, Eval(e.crossColumns));
      const Value v = Eval(e.value);
      if (v.IsNull()) return;
      if (!e.crossCount && v.kind != Value::Kind::kNumber) {
        if (error_->empty()) *error_ = FormulaPlace(d_, e.value) + "a crosstab sums numbers";
        return;
      }
      t.cells[{r, c}] += e.crossCount ? 1 : v.number;
    });
    if ((t.rows.size() > kMaxCrossKeys || t.columns.size() > kMaxCrossKeys) && error_->empty())
      *error_ = FormulaPlace(d_, e.crossRows) + "a crosstab has more than " +
                std::to_string(kMaxCrossKeys) + " rows or columns";
    // Keys in order, the cells following them.
    const auto sorted = [&](std::vector<Value>* keys) {
      std::vector<size_t> order(keys->size());
      std::iota(order.begin(), order.end(), 0);
      std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int o = 0;
        std::string ignored;
        if ((*keys)[a].IsNull() != (*keys)[b].IsNull()) return (*keys)[a].IsNull();
        return CompareValues((*keys)[a], (*keys)[b], &o, &ignored) && o < 0;
      });
      return order;
    };
    const std::vector<size_t> rowOrder = sorted(&t.rows), columnOrder = sorted(&t.columns);
    CrossTab s;
    for (size_t r : rowOrder) s.rows.push_back(t.rows[r]);
    for (size_t c : columnOrder) s.columns.push_back(t.columns[c]);
    for (size_t r = 0; r < rowOrder.size(); ++r)
      for (size_t c = 0; c < columnOrder.size(); ++c)
        if (const auto cell = t.cells.find({rowOrder[r], columnOrder[c]}); cell != t.cells.end())
          s.cells[{r, c}] = cell->second;
    return s;
  }
  double CrossTabHeight(const Element& e) {
    const CrossTab t = CrossTabOf(e);
    return static_cast<double>(t.rows.size() + 1 + (e.crossTotals ? 1 : 0)) * e.h;
  }
  // The grid's texts by line: a line of column keys, a line per row key
  // with its cells, and the totals of the lines and columns. Column 0 holds
  // the keys, 1 .. n the cells, n + 1 the lines' totals.
  struct CrossCell {
    size_t column;
    std::string text;
    bool bold;
  };
  std::vector<std::vector<CrossCell>> CrossTabLines(const Element& e, size_t* columnCount) {
    const CrossTab t = CrossTabOf(e);
    const size_t columns = t.columns.size();
    *columnCount = columns + (e.crossTotals ? 1 : 0);
    const auto number = [&](double v) { return FormatNumber(v / e.divide, e.picture); };
    const auto key = [](const Value& v) { return std::string(os::TrimRight(ValueText(v))); };
    std::vector<std::vector<CrossCell>> lines(1);
    lines[0].push_back({0, e.corner, true});
    for (size_t c = 0; c < columns; ++c) lines[0].push_back({c + 1, key(t.columns[c]), true});
    if (e.crossTotals) lines[0].push_back({columns + 1, "Total", true});
    std::vector<double> columnTotals(columns, 0);
    double total = 0;
    for (size_t r = 0; r < t.rows.size(); ++r) {
      std::vector<CrossCell>& line = lines.emplace_back();
      line.push_back({0, key(t.rows[r]), false});
      double lineTotal = 0;
      for (size_t c = 0; c < columns; ++c) {
        const auto cell = t.cells.find({r, c});
        if (cell == t.cells.end()) continue;
        line.push_back({c + 1, number(cell->second), false});
        lineTotal += cell->second;
        columnTotals[c] += cell->second;
      }
      total += lineTotal;
      if (e.crossTotals) line.push_back({columns + 1, number(lineTotal), true});
    }
    if (e.crossTotals) {
      std::vector<CrossCell>& line = lines.emplace_back();
      line.push_back({0, "Total", true});
      for (size_t c = 0; c < columns; ++c) line.push_back({c + 1, number(columnTotals[c]), true});
      line.push_back({columns + 1, number(total), true});
    }
    return lines;
  }
  // One line of the grid at y, its columns [first, last) of the cells (the
  // keys always) side by side.
  void PutCrossLine(const Element& e, const PageItem& at, const std::vector<CrossCell>& line,
                    double y, size_t first, size_t last) {
    for (const CrossCell& cell : line) {
      if (cell.text.empty() || (cell.column != 0 && (cell.column < first || cell.column >= last)))
        continue;
      PageItem item = at;
      item.x = at.x + (cell.column == 0 ? 0
                                        : e.firstWidth + static_cast<double>(cell.column - first) *
                                                             e.columnWidth);
      item.y = y;
      item.w = cell.column == 0 ? e.firstWidth : e.columnWidth;
      item.h = e.h;
      item.text = cell.text;
      item.font.bold = item.font.bold || cell.bold;
      item.align = cell.column == 0 ? Align::kLeft : Align::kRight;
      if (++*items_ > kMaxItems) return;
      doc_->pages.back().push_back(std::move(item));
    }
  }
  void PlaceCrossTab(const Element& e, const PageItem& at) {
    size_t columns = 0;
    const auto lines = CrossTabLines(e, &columns);
    for (size_t l = 0; l < lines.size(); ++l)
      PutCrossLine(e, at, lines[l], at.y + static_cast<double>(l) * e.h, 1, columns + 1);
  }
  // The right edge of the page's printable area.
  double PageRight() const {
    return outer_ != nullptr ? outer_->PageRight() : d_.pageWidth - d_.marginRight;
  }
  // A crosstab wider than the page prints its columns in parts, one below
  // the other, each with the keys; a part longer than the page runs onto
  // the next pages with its line of column keys again at the top. Starts at
  // y_ and leaves y_ below the grid.
  void FlowCrossTab(const Element& e, const PageItem& at) {
    size_t columns = 0;
    const auto lines = CrossTabLines(e, &columns);
    const double room = PageRight() - at.x - e.firstWidth;
    const size_t perPart =
        std::max<size_t>(1, static_cast<size_t>(std::max(0.0, room + 1e-6) / e.columnWidth));
    for (size_t first = 1; first <= std::max<size_t>(columns, 1) && error_->empty();
         first += perPart) {
      if (first > 1) y_ += e.h;  // a blank line between the parts
      const size_t last = first + perPart;
      for (size_t l = 0; l < lines.size() && error_->empty(); ++l) {
        if (y_ + e.h > BodyBottom() + 1e-6 && !OnFreshPage()) {
          NewPage();
          if (l > 0) {
            PutCrossLine(e, at, lines[0], y_, first, last);
            y_ += e.h;
          }
        }
        PutCrossLine(e, at, lines[l], y_, first, last);
        y_ += e.h;
      }
    }
  }
  // The band's crosstab that does not fit on a page (nor its width), if any.
  const Element* FlowingCrossTab(const Band& band, double height) {
    for (const Element& e : band.elements) {
      if (e.kind != Element::Kind::kCrossTab) continue;
      if (!e.suppress.empty() && Eval(e.suppress).IsTrue()) continue;
      if (height > FreshRoom() + 1e-6) return &e;
      size_t columns = 0;
      CrossTabLines(e, &columns);
      if (originX_ + e.x + e.firstWidth + static_cast<double>(columns) * e.columnWidth >
          PageRight() + 1e-6)
        return &e;
    }
    return nullptr;
  }

  // A wrapping text: one item per line, below one another.
  void PlaceLines(const Element& e, const PageItem& first) {
    const double step = LineHeight(e.font);
    double y = first.y;
    for (const std::string& line : Lines(e)) {
      PageItem item = first;
      item.text = line;
      item.y = y;
      item.h = step;
      y += step;
      if (line.empty()) continue;
      if (++*items_ > kMaxItems) {
        if (error_->empty())
          *error_ = d_.path + ": the report would print more than " + std::to_string(kMaxItems) +
                    " items";
        return;
      }
      doc_->pages.back().push_back(std::move(item));
    }
  }

  // The file a picture's value names, or "" (an empty box) when the value
  // is no plain name or no such file exists.
  std::string PictureOf(const Element& e) {
    const std::string name(os::Trim(ValueText(Eval(e.value))));
    if (name.empty() || name.find_first_not_of(
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_") !=
                            std::string::npos)
      return {};
    const auto found = os::FindExistingPath(os::JoinPath(e.imageFolder, name + e.imageExtension));
    return found ? *found : std::string();
  }

  std::string FieldText(const Element& e) {
    const Value v = Eval(e.value);
    if (v.kind != Value::Kind::kNumber) return std::string(os::TrimRight(ValueText(v)));
    if (e.blankZero && v.number == 0) return {};
    return FormatNumber(v.number / e.divide, e.picture);
  }

  // Height of the rows [begin, end) of a group of the level with the
  // headers and footers of it and of the groups inside it.
  double GroupHeight(size_t begin, size_t end, size_t level) {
    row_ = &rows_.rows[order_[begin]];
    current_ = static_cast<long>(begin);
    double height = Height(d_.groups[level].header);
    if (level + 1 < d_.groups.size()) {
      for (size_t i = begin; i < end;) {
        const size_t next = GroupEnd(i, level + 1);
        height += GroupHeight(i, next, level + 1);
        i = next;
      }
    } else {
      for (size_t i = begin; i < end; ++i) height += DetailHeight(i);
    }
    row_ = &rows_.rows[order_[end - 1]];
    current_ = static_cast<long>(end) - 1;
    return height + Height(d_.groups[level].footer);
  }

  bool SameGroup(size_t a, size_t b, size_t level) {
    for (size_t l = 0; l <= level; ++l) {
      int order = 0;
      const Value &va = keys_[a][l], &vb = keys_[b][l];
      if (va.IsNull() || vb.IsNull()) {
        if (va.IsNull() != vb.IsNull()) return false;
        continue;
      }
      if (!CompareValues(va, vb, &order, error_) || order != 0) return false;
    }
    return true;
  }
  size_t GroupEnd(size_t begin, size_t level) {
    size_t end = begin + 1;
    while (end < order_.size() && SameGroup(begin, end, level)) ++end;
    return end;
  }

  // Before a group's header: a new page where asked, where the whole group
  // would fit on a new page but not here, or where the header and its first
  // rows do not fit here.
  void BreakBeforeGroup(size_t i, size_t level, bool outermostStarting) {
    const Group& g = d_.groups[level];
    if (g.newPage && i > 0 && outermostStarting) {
      NewPage();
      return;
    }
    const size_t end = open_[level].last;
    if (g.keepTogether) {
      const double whole = GroupHeight(i, end, level);
      if (whole <= FreshRoom() + 1e-6) {
        KeepTogether(whole);
        return;
      }
    }
    row_ = &rows_.rows[order_[i]];
    current_ = static_cast<long>(i);
    double head = 0;
    for (size_t l = level; l < d_.groups.size(); ++l) head += Height(d_.groups[l].header);
    for (size_t r = i; r < std::min(end, i + g.keepWithRows); ++r) head += DetailHeight(r);
    KeepTogether(std::min(head, FreshRoom()));
  }

  void Print() {
    const size_t n = order_.size();
    const size_t levels = d_.groups.size();
    // Group keys per printed row, to find where each group ends.
    keys_.assign(n, {});
    for (size_t i = 0; i < n; ++i) {
      row_ = &rows_.rows[order_[i]];
      for (const Group& g : d_.groups) keys_[i].push_back(Eval(g.key));
    }
    open_.assign(levels, {});

    Scope(0, n);
    // Without rows, the headers see the level's rows and no data row.
    row_ = n > 0 ? &rows_.rows[order_[0]] : &rows_.blank;
    if (outer_ == nullptr) {
      StartPage();
      bodyStart_ = y_;
      // The report header's subreports follow the first page's header.
      if (d_.reportHeader.suppress.empty() || !Eval(d_.reportHeader.suppress).IsTrue())
        RunSubreports(d_.reportHeader);
    } else {
      Place(d_.reportHeader, true);
    }
    if (n == 0) Place(d_.noRows, true);
    for (size_t i = 0; i < n && error_->empty(); ++i) {
      if (++*laid_ > kMaxLaidRows) {
        *error_ = d_.path + ": the report and its subreports would lay out more than " +
                  std::to_string(kMaxLaidRows) + " rows";
        return;
      }
      current_ = static_cast<long>(i);
      // The outermost level whose group starts at this row.
      size_t first = levels;
      for (size_t l = 0; l < levels; ++l) {
        if (i == 0 || !SameGroup(i - 1, i, l)) {
          first = l;
          break;
        }
      }
      for (size_t l = first; l < levels; ++l) {
        open_[l] = {i, GroupEnd(i, l)};
        openDepth_ = l;
        BreakBeforeGroup(i, l, l == first);
        row_ = &rows_.rows[order_[i]];
        current_ = static_cast<long>(i);
        Scope(open_[l].first, open_[l].last);
        Place(d_.groups[l].header, true);
      }
      openDepth_ = levels;
      if (levels > 0)
        Scope(open_[levels - 1].first, open_[levels - 1].last);
      else
        Scope(0, n);
      // A row's detail bands stay together where they fit on a page.
      const double height = DetailHeight(i);
      current_ = static_cast<long>(i);
      if (height <= FreshRoom() + 1e-6) KeepTogether(height);
      for (const Band& band : d_.details) Place(band, true);
      // Footers of the groups that end here, innermost first.
      for (size_t l = levels; l-- > 0;) {
        if (i + 1 < n && SameGroup(i, i + 1, l)) break;
        openDepth_ = l;
        Scope(open_[l].first, i + 1);
        row_ = &rows_.rows[order_[i]];
        current_ = static_cast<long>(i);
        Place(d_.groups[l].footer, true);
      }
    }
    openDepth_ = 0;
    Scope(0, n);
    if (n > 0) row_ = &rows_.rows[order_[n - 1]];
    current_ = static_cast<long>(n) - 1;
    Place(d_.reportFooter, true);
    if (outer_ == nullptr) EndPage();
  }

  void NumberPages() {
    const std::string total = std::to_string(doc_->pages.size());
    for (size_t p = 0; p < doc_->pages.size(); ++p) {
      const std::string number = std::to_string(p + 1);
      for (PageItem& item : doc_->pages[p]) {
        if (!item.pageNumber) continue;
        for (size_t at; (at = item.text.find("{n}")) != std::string::npos;)
          item.text.replace(at, 3, number);
        for (size_t at; (at = item.text.find("{m}")) != std::string::npos;)
          item.text.replace(at, 3, total);
        const std::string mark = kTotalPagesMark;
        for (size_t at; (at = item.text.find(mark)) != std::string::npos;)
          item.text.replace(at, mark.size(), total);
      }
    }
  }

  const ReportDefinition& d_;
  const ReportRows& rows_;
  SubreportData* subs_;
  Document* doc_;
  std::string* error_;
  const Row* row_ = nullptr;
  std::vector<size_t> order_;
  size_t scopeBegin_ = 0, scopeEnd_ = 0;
  double y_ = 0;
  std::vector<std::string> evaluating_;  // the formula fields being evaluated, outermost first
  Layout* outer_ = nullptr;  // the report around a subreport
  double originX_ = 0;       // where x = 0 lies on the page
  size_t itemCount_ = 0, laidCount_ = 0;
  size_t* items_ = &itemCount_;  // page items, of all subreports together
  size_t* laid_ = &laidCount_;   // rows laid out, of all subreports together
  bool locatedFlag_ = false;
  bool* located_ = &locatedFlag_;  // the error begins with its place
  struct OpenGroup {
    size_t first = 0, last = 0;  // the group's rows [first, last)
  };
  std::vector<OpenGroup> open_;  // by level; the outer openDepth_ have printed their header
  size_t openDepth_ = 0;
  std::vector<std::vector<Value>> keys_;
  double bodyStart_ = 0;  // where the body of this page starts
  std::map<std::tuple<const FormulaNode*, size_t, size_t>, Value> aggregates_;
  struct RunningTotal {
    bool started = false;
    size_t last = 0;  // the last row added
    double count = 0, sum = 0;
  };
  std::map<std::pair<const FormulaNode*, size_t>, RunningTotal> running_;
  long current_ = -1;        // the printed row (index into order_) that bands see; -1 none
  std::string date_, time_;  // when the layout began: yyyyMMdd, HH:mm
};

}  // namespace

bool LayoutReport(const ReportDefinition& definition, const Formula& selection,
                  const ReportRows& rows, SubreportData* subreports, Document* document,
                  std::string* error) {
  document->pageWidth = definition.pageWidth;
  document->pageHeight = definition.pageHeight;
  document->pages.clear();
  error->clear();
  Layout layout(definition, rows, subreports, document, error);
  return layout.Run(selection);
}

}  // namespace skx::report
