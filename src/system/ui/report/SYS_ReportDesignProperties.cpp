/*
 * Turns a page, a band or an object of a report template into a list of labelled texts, each
 * editable one paired with a function that parses a typed text and writes it back. The builders in
 * the unnamed namespace each handle one kind of value, and the three Of functions choose and order
 * the rows. The setters refer to the fields they were built from, so a list must not outlive its
 * page, band or object. The shown texts are copies taken when the list is built, so a new list is
 * needed to see the state after a setter has run.
 */
#include "system/ui/report/SYS_ReportDesignProperties.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/report/SYS_Report.h"

#include <QPageSize>

namespace {

using TProperty = TSYS_ReportDesignProperties::TProperty;

// Throws, so the setter that calls it ends there with its target unchanged: each caller tests the
// text before it assigns.
[[noreturn]] void Wrong(const QString& sLabel, const QString& s) {
  throw EKolmar(QStringLiteral("Vlastnosť \"%1\": nesprávna hodnota \"%2\" !").arg(sLabel, s));
}

// Fifteen significant digits show a typed decimal as it was typed, without the tail of its binary
// form: 0.1 gives "0,1" and 12.5 gives "12,5".
QString Number(double n) { return QString::number(n, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

TProperty Shown(const QString& sLabel, const QString& sValue) { return TProperty{sLabel, sValue, nullptr, {}}; }

// Stores the text exactly as typed, blanks included, and accepts anything, so this setter never
// fails.
TProperty Text(const QString& sLabel, QString& s) {
  return TProperty{sLabel, s, [&s](const QString& v) { s = v; }, {}};
}

// A number at least nMin, written with a decimal comma or point.
TProperty Size(const QString& sLabel, double& n, double nMin = 0) {
  // The row shows the value with a decimal comma; n is captured by reference and must live as long
  // as the row.
  return TProperty{sLabel, Number(n),
                   [&n, sLabel, nMin](const QString& v) {
                     bool bOk = false;
                     const double x = QString(v).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&bOk);
                     // An empty text fails the conversion. With the default nMin of 0, "0" is
                     // accepted and "-1" refused.
                     if (!bOk || x < nMin)
                       Wrong(sLabel, v);
                     n = x;
                   },
                   {}};
}

// One of the words; its value.
template <class T> TProperty Choice(const QString& sLabel, T& n, const std::vector<std::pair<QString, T>>& aWords) {
  // The choices keep the order of aWords. When no word has the current value, sValue stays empty
  // and the row shows a blank.
  QStringList aChoices;
  QString sValue;
  for (const auto& [sWord, value] : aWords) {
    aChoices << sWord;
    if (value == n)
      sValue = sWord;
  }
  // The setter holds its own copies of the label and the words, because callers pass temporaries
  // that end with the call; only n is a reference.
  return TProperty{sLabel, sValue,
                   [&n, sLabel, aWords](const QString& v) {
                     // Blanks around the typed word are ignored, but letter case and accents have
                     // to match.
                     for (const auto& [sWord, value] : aWords)
                       if (sWord == v.trimmed()) {
                         n = value;
                         return;
                       }
                     Wrong(sLabel, v);
                   },
                   aChoices};
}

// One of the words for the part of the alignment under nMask (horizontal or vertical).
TProperty AlignPart(const QString& sLabel, Qt::Alignment& align, Qt::Alignment nMask,
                    const std::vector<std::pair<QString, Qt::Alignment>>& aWords) {
  // Starts without a value or choices; the loop after it fills in both.
  TProperty p{sLabel, QString(),
              [&align, sLabel, nMask, aWords](const QString& v) {
                for (const auto& [sWord, value] : aWords)
                  if (sWord == v.trimmed()) {
                    // Replaces only the bits under nMask, so the horizontal and the vertical row
                    // can share one field: with left and top set, choosing the horizontal "na
                    // stred" gives centre and still top.
                    align = (align & ~nMask) | value;
                    return;
                  }
                Wrong(sLabel, v);
              },
              {}};
  for (const auto& [sWord, value] : aWords) {
    p.aChoices << sWord;
    // The whole masked part has to equal the word's value. An alignment with no flag under the
    // mask matches none, and the row shows a blank.
    if ((align & nMask) == value)
      p.sValue = sWord;
  }
  return p;
}

TProperty Bool(const QString& sLabel, bool& b) {
  return Choice<bool>(sLabel, b, {{QStringLiteral("áno"), true}, {QStringLiteral("nie"), false}});
}

// An invalid QColor stands for no colour and is shown as an empty text. A valid one is shown as
// #rrggbb, so its alpha does not appear.
TProperty Color(const QString& sLabel, QColor& c, bool bTransparent) {
  return TProperty{sLabel, c.isValid() ? c.name() : QString(),
                   [&c, sLabel, bTransparent](const QString& v) {
                     // An empty text clears the colour only where bTransparent allows it.
                     // Elsewhere it goes on to fromString, which returns an invalid colour for it,
                     // and is refused.
                     if (v.trimmed().isEmpty() && bTransparent) {
                       c = QColor();
                       return;
                     }
                     // Takes colour names such as "red" as well as the # forms.
                     const QColor x = QColor::fromString(v.trimmed());
                     if (!x.isValid())
                       Wrong(sLabel, v);
                     c = x;
                   },
                   {}};
}

// Words separated by blanks, each a flag.
TProperty Flags(const QString& sLabel, const QString& sValue, const std::vector<std::pair<QString, int>>& aWords,
                std::function<void(int)> fSet) {
  // The current text comes ready from the caller, and fSet decides where the combined flags go, so
  // the flags need not be stored as one number.
  return TProperty{sLabel, sValue,
                   [sLabel, aWords, fSet](const QString& v) {
                     // Starts from zero, so the typed text is the complete new set and not an
                     // addition: "vľavo hore" gives frLeft | frTop, and an empty text clears all
                     // the flags.
                     int n = 0;
                     for (const QString& sWord : v.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                       const auto it = std::find_if(aWords.begin(), aWords.end(),
                                                    [&](const auto& w) { return w.first == sWord; });
                       // The text is split at blanks, so a word of the table must not contain one,
                       // or it could never be found.
                       if (it == aWords.end())
                         Wrong(sLabel, v);
                       n |= it->second;
                     }
                     // Reached only when every word is known; one wrong word leaves all the flags
                     // as they were.
                     fSet(n);
                   },
                   {}};
}

// The reverse of the parsing in Flags, with the words in the order of the table: with Styles(), 5
// is 1 | 4 and gives "tučné podčiarknuté". A zero flag is skipped, since it would match any n.
QString FlagText(int n, const std::vector<std::pair<QString, int>>& aWords) {
  QStringList a;
  for (const auto& [sWord, nFlag] : aWords)
    if (nFlag && (n & nFlag) == nFlag)
      a << sWord;
  return a.join(QLatin1Char(' '));
}

// One table serves both to show and to read the sides, so that a shown text can always be typed
// back.
const std::vector<std::pair<QString, int>>& Sides() {
  static const std::vector<std::pair<QString, int>> a = {{QStringLiteral("vľavo"), frLeft},
                                                         {QStringLiteral("hore"), frTop},
                                                         {QStringLiteral("vpravo"), frRight},
                                                         {QStringLiteral("dole"), frBottom}};
  return a;
}

// The values 1, 2 and 4 are bits that OfObject uses to pack the font's style and to unpack it
// again; a change here has to be made there too.
const std::vector<std::pair<QString, int>>& Styles() {
  static const std::vector<std::pair<QString, int>> a = {
      {QStringLiteral("tučné"), 1}, {QStringLiteral("kurzíva"), 2}, {QStringLiteral("podčiarknuté"), 4}};
  return a;
}

} // namespace

// The kind's number is the index into the list, so the names must stay in the order of
// TReportBandKind. A number outside the list gives an empty name.
QString TSYS_ReportDesignProperties::BandKindName(int nKind) {
  static const QStringList a = {QStringLiteral("Titul zostavy"),   QStringLiteral("Hlavička strany"),
                                QStringLiteral("Hlavička skupiny"), QStringLiteral("Hlavné údaje"),
                                QStringLiteral("Podrobné údaje"),   QStringLiteral("Päta skupiny"),
                                QStringLiteral("Päta strany"),      QStringLiteral("Súhrn"),
                                QStringLiteral("Podriadený pás")};
  return a.value(nKind);
}

std::vector<TProperty> TSYS_ReportDesignProperties::OfPage(TSYS_ReportPage& page) {
  std::vector<TProperty> a;
  a.push_back(Shown(QStringLiteral("Strana"), page.Name()));
  static const std::vector<std::pair<QString, QPageSize::PageSizeId>> aPapers = {
      {QStringLiteral("A3"), QPageSize::A3}, {QStringLiteral("A4"), QPageSize::A4}, {QStringLiteral("A5"), QPageSize::A5}};
  // The setter uses aPapers without capturing it, which works only because the table is static and
  // outlives this call.
  TProperty paper{QStringLiteral("Papier"), QString(),
                  [&page](const QString& v) {
                    for (const auto& [sWord, nId] : aPapers)
                      if (v.trimmed() == sWord) {
                        // Stores the portrait size, 210 x 297 for A4; the orientation has a row of
                        // its own.
                        page.PaperMm = QPageSize::size(nId, QPageSize::Millimeter);
                        return;
                      }
                    Wrong(QStringLiteral("Papier"), v);
                  },
                  {}};
  for (const auto& [sWord, nId] : aPapers) {
    paper.aChoices << sWord;
    // The paper is recognised by its size alone. A sheet of 100 x 200 mm matches no word, so the
    // row shows a blank until one is chosen.
    if (QPageSize::size(nId, QPageSize::Millimeter) == page.PaperMm)
      paper.sValue = sWord;
  }
  a.push_back(paper);
  a.push_back(Choice<QPageLayout::Orientation>(
      QStringLiteral("Orientácia"), page.Orientation,
      {{QStringLiteral("na výšku"), QPageLayout::Portrait}, {QStringLiteral("na šírku"), QPageLayout::Landscape}}));
  a.push_back(Size(QStringLiteral("Okraj vľavo (mm)"), page.MarginLeft));
  a.push_back(Size(QStringLiteral("Okraj hore (mm)"), page.MarginTop));
  a.push_back(Size(QStringLiteral("Okraj vpravo (mm)"), page.MarginRight));
  a.push_back(Size(QStringLiteral("Okraj dole (mm)"), page.MarginBottom));
  a.push_back(Text(QStringLiteral("Pozadie (obrázok)"), page.Background));
  a.push_back(Bool(QStringLiteral("Viditeľná"), page.Visible));
  return a;
}

// The rows common to all bands come first, then those that depend on the band's kind. The kind
// itself is shown without a setter.
std::vector<TProperty> TSYS_ReportDesignProperties::OfBand(TSYS_ReportBand& band) {
  std::vector<TProperty> a;
  a.push_back(Shown(QStringLiteral("Pás"), band.Name()));
  a.push_back(Shown(QStringLiteral("Druh"), BandKindName(int(band.Kind()))));
  a.push_back(Size(QStringLiteral("Výška"), band.Height));
  a.push_back(Bool(QStringLiteral("Viditeľný"), band.Visible));
  a.push_back(Text(QStringLiteral("Podriadený pás"), band.Child));
  if (band.Kind() == TReportBandKind::GroupHeader) {
    a.push_back(Text(QStringLiteral("Podmienka skupiny"), band.Condition));
    a.push_back(Bool(QStringLiteral("Nová strana"), band.StartNewPage));
  }
  // A detail band gets this row and also the block below, which ties its records to those of the
  // main data.
  if (band.Kind() == TReportBandKind::MasterData || band.Kind() == TReportBandKind::DetailData)
    a.push_back(Text(QStringLiteral("Údaje"), band.DataSet));
  if (band.Kind() == TReportBandKind::DetailData) {
    a.push_back(Text(QStringLiteral("Pole hlavných údajov"), band.MasterField));
    a.push_back(Text(QStringLiteral("Pole podrobných údajov"), band.DetailField));
    a.push_back(Text(QStringLiteral("Parameter"), band.Param));
    a.push_back(Bool(QStringLiteral("Súčty od každého záznamu"), band.RestartTotals));
  }
  return a;
}

std::vector<TProperty> TSYS_ReportDesignProperties::OfObject(TSYS_ReportObject& o) {
  // Indexed by the object's kind, so the order must follow TReportObjectKind.
  static const QStringList aKinds = {QStringLiteral("Text"), QStringLiteral("Čiara"), QStringLiteral("Obrázok"),
                                     QStringLiteral("QR kód")};
  const TReportObjectKind nKind = o.Kind();
  std::vector<TProperty> a;
  a.push_back(Shown(QStringLiteral("Objekt"), o.Name()));
  a.push_back(Shown(QStringLiteral("Druh"), aKinds.value(int(nKind))));
  a.push_back(Size(QStringLiteral("Vľavo"), o.Left));
  a.push_back(Size(QStringLiteral("Hore"), o.Top));
  a.push_back(Size(QStringLiteral("Šírka"), o.Width));
  a.push_back(Size(QStringLiteral("Výška"), o.Height));
  a.push_back(Bool(QStringLiteral("Viditeľný"), o.Visible));
  if (nKind == TReportObjectKind::Text || nKind == TReportObjectKind::QrCode)
    a.push_back(Text(QStringLiteral("Text"), o.Text));
  if (nKind == TReportObjectKind::Text) {
    a.push_back(Text(QStringLiteral("Údaje"), o.DataSet));
    a.push_back(Text(QStringLiteral("Pole"), o.DataField));
    a.push_back(Text(QStringLiteral("Formát"), o.DisplayFormat));
    // Shows only the first family; the fallbacks that the setter adds stay hidden.
    a.push_back(TProperty{QStringLiteral("Písmo"), o.Font.families().value(0),
                          [&o](const QString& v) {
                            // The typed family comes first and the two fixed ones follow, for a
                            // machine that lacks it. The name is not checked against the installed
                            // fonts.
                            o.Font.setFamilies({v.trimmed(), QStringLiteral("Liberation Sans"),
                                                QStringLiteral("DejaVu Sans")});
                          },
                          {}});
    // Built by hand and not with Size, because the point size sits inside the font, where there is
    // no double to refer to, and because zero has to be refused too, while Size accepts its
    // minimum.
    TProperty size = TProperty{QStringLiteral("Veľkosť písma"), Number(o.Font.pointSizeF()),
                               [&o](const QString& v) {
                                 bool bOk = false;
                                 const double n =
                                     QString(v).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&bOk);
                                 if (!bOk || n <= 0)
                                   Wrong(QStringLiteral("Veľkosť písma"), v);
                                 o.Font.setPointSizeF(n);
                               },
                               {}};
    a.push_back(size);
    // Packs the three style properties into the bits of Styles(): bold and underlined text gives 1
    // | 4 = 5.
    const int nStyle = (o.Font.bold() ? 1 : 0) | (o.Font.italic() ? 2 : 0) | (o.Font.underline() ? 4 : 0);
    // Sets all three properties each time, so a word left out of the text turns its style off.
    a.push_back(Flags(QStringLiteral("Štýl"), FlagText(nStyle, Styles()), Styles(), [&o](int n) {
      o.Font.setBold(n & 1);
      o.Font.setItalic(n & 2);
      o.Font.setUnderline(n & 4);
    }));
    // This row and the next edit the same o.Align, each under its own mask.
    a.push_back(AlignPart(QStringLiteral("Zarovnanie"), o.Align, Qt::AlignHorizontal_Mask,
                          {{QStringLiteral("vľavo"), Qt::AlignLeft},
                           {QStringLiteral("na stred"), Qt::AlignHCenter},
                           {QStringLiteral("vpravo"), Qt::AlignRight},
                           {QStringLiteral("do bloku"), Qt::AlignJustify}}));
    a.push_back(AlignPart(QStringLiteral("Zvislé zarovnanie"), o.Align, Qt::AlignVertical_Mask,
                          {{QStringLiteral("hore"), Qt::AlignTop},
                           {QStringLiteral("na stred"), Qt::AlignVCenter},
                           {QStringLiteral("dole"), Qt::AlignBottom}}));
    a.push_back(Bool(QStringLiteral("Zalamovať riadky"), o.WordWrap));
    a.push_back(Choice<TReportGrow>(QStringLiteral("Rast"), o.Grow,
                                    {{QStringLiteral("nie"), TReportGrow::None},
                                     {QStringLiteral("do šírky"), TReportGrow::Width},
                                     {QStringLiteral("do výšky"), TReportGrow::Height}}));
    a.push_back(Color(QStringLiteral("Farba textu"), o.Color, false));
  }
  if (nKind == TReportObjectKind::Picture) {
    a.push_back(Text(QStringLiteral("Obrázok"), o.Picture));
    a.push_back(Bool(QStringLiteral("Zachovať pomer strán"), o.KeepAspect));
  }
  // A line keeps its colour and thickness in the frame fields, so both branches edit FrameColor
  // and FrameWidth, only under different labels.
  if (nKind == TReportObjectKind::Line) {
    a.push_back(Color(QStringLiteral("Farba čiary"), o.FrameColor, false));
    a.push_back(Size(QStringLiteral("Hrúbka čiary"), o.FrameWidth));
  } else {
    // The fill is the one colour that may be left empty, which means no fill colour is set.
    a.push_back(Color(QStringLiteral("Výplň"), o.Fill, true));
    a.push_back(Flags(QStringLiteral("Rámček"), o.Frame == frAll ? QStringLiteral("všetky") : FlagText(o.Frame, Sides()),
                      [] {
                        // Adds the word for all sides to a copy, so that the shared table of
                        // Sides() stays unchanged. If it were in that table, FlagText would list
                        // it after the four single sides.
                        auto w = Sides();
                        w.emplace_back(QStringLiteral("všetky"), frAll);
                        return w;
                      }(),
                      [&o](int n) { o.Frame = n; }));
    a.push_back(Color(QStringLiteral("Farba rámčeka"), o.FrameColor, false));
    a.push_back(Size(QStringLiteral("Hrúbka rámčeka"), o.FrameWidth));
  }
  a.push_back(Text(QStringLiteral("Značka"), o.Tag));
  a.push_back(Text(QStringLiteral("Popis"), o.Description));
  return a;
}
