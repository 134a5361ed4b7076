#include "support/PartnerList.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/report/SYS_PreparedReport.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

void WriteBytes(const QString& sFile, const QByteArray& a) {
  QFile f(sFile);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(a);
}

} // namespace

// Each town's header is an outline entry with its text, on the sheet and at the
// height where the header was printed.
TEST(SYS_PreparedReport, OutlineHoldsEachGroupWhereItStands) {
  TPartnerList t(150);
  const TSYS_PreparedReport prepared = t.report.Prepare();
  const auto aTowns = t.Towns();
  ASSERT_EQ(prepared.aOutline.size(), aTowns.size());
  auto itTown = aTowns.begin();
  for (const auto& entry : prepared.aOutline) {
    EXPECT_EQ(entry.sText, QStringLiteral("Mesto: ") + itTown++->first);
    EXPECT_EQ(entry.nLevel, 0);
    ASSERT_LT(entry.nSheet, prepared.PageCount());
    const auto& aItems = prepared.aSheets[entry.nSheet].aItems;
    EXPECT_TRUE(std::any_of(aItems.begin(), aItems.end(), [&](const TSYS_PreparedReport::TItem& item) {
      return item.sName == QLatin1String("GMesto") && item.sText == entry.sText &&
             qAbs(item.rect.top() - 6 - entry.nTop) < 0.01; // the text stands 6 units below the band's top
    })) << entry.sText.toStdString();
  }
  EXPECT_GT(prepared.aOutline.back().nSheet, 0) << "the towns spread over several sheets";
}

// A prepared report read back from its file is the same report: every object with
// its text and place, the sheets drawn alike, the outline and the page margins.
TEST(SYS_PreparedReport, FileRoundTrip) {
  TPartnerList t(150);
  TSYS_PreparedReport prepared = t.report.Prepare();
  prepared.aSheets[1].background = prepared.Render(0, 24); // a background travels too
  const QString sFile = t.folder.File(QStringLiteral("partneri.kzp"));
  prepared.SaveToFile(sFile);
  const TSYS_PreparedReport loaded = TSYS_PreparedReport::LoadFromFile(sFile);
  ASSERT_EQ(loaded.PageCount(), prepared.PageCount());
  EXPECT_EQ(loaded.TextDump(), prepared.TextDump());
  for (int i = 0; i < prepared.PageCount(); ++i) {
    EXPECT_EQ(loaded.aSheets[i].margins, prepared.aSheets[i].margins);
    EXPECT_EQ(loaded.aSheets[i].nOrientation, prepared.aSheets[i].nOrientation);
    EXPECT_EQ(loaded.Render(i, 48), prepared.Render(i, 48)) << "sheet " << i + 1;
  }
  ASSERT_EQ(loaded.aOutline.size(), prepared.aOutline.size());
  for (std::size_t i = 0; i < prepared.aOutline.size(); ++i) {
    EXPECT_EQ(loaded.aOutline[i].sText, prepared.aOutline[i].sText);
    EXPECT_EQ(loaded.aOutline[i].nSheet, prepared.aOutline[i].nSheet);
    EXPECT_EQ(loaded.aOutline[i].nTop, prepared.aOutline[i].nTop);
  }
}

// A file that is not a prepared report, or one cut short or damaged, gives a
// message naming the file and no report.
TEST(SYS_PreparedReport, FileThatIsNoneIsRefused) {
  TPartnerList t(40);
  const QString sGood = t.folder.File(QStringLiteral("dobra.kzp"));
  t.report.Prepare().SaveToFile(sGood);
  const QByteArray aGood = FileContent(sGood);
  QByteArray aBroken = aGood;
  for (qsizetype i = 24; i < 64; ++i) // the sheet count and the first sheet's size
    aBroken[i] = char(0xFF);
  const struct {
    const char* sCase;
    QByteArray aData;
  } aCases[] = {
      {"empty", QByteArray()},
      {"a text file", QByteArray("Toto nie je zostava.\n")},
      {"a PDF", QByteArray("%PDF-1.7\n%âãÏÓ\n1 0 obj\n<<>>\nendobj\n")},
      {"cut short", aGood.left(aGood.size() / 2)},
      {"damaged inside", aBroken},
      {"trailing bytes", aGood + QByteArray("xyz")},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sCase);
    const QString sFile = t.folder.File(QStringLiteral("zla.kzp"));
    WriteBytes(sFile, c.aData);
    try {
      TSYS_PreparedReport::LoadFromFile(sFile);
      ADD_FAILURE() << "loaded";
    } catch (const EKolmar& e) {
      EXPECT_TRUE(e.Text().contains(sFile)) << e.Text().toStdString();
      EXPECT_TRUE(e.Text().contains(QStringLiteral("nie je pripravená zostava"))) << e.Text().toStdString();
    }
  }
  try {
    TSYS_PreparedReport::LoadFromFile(t.folder.File(QStringLiteral("chyba.kzp")));
    ADD_FAILURE() << "a missing file loaded";
  } catch (const EKolmar& e) {
    EXPECT_TRUE(e.Text().contains(QStringLiteral("sa nedá otvoriť"))) << e.Text().toStdString();
  }
}

// A sheet of more paper than A0 or longer than 5 m is refused with the user's
// message wherever it would come to be, before anything of it is drawn or read: a
// run of a template of that paper, another paper chosen for the sheets, a file that
// holds one, and drawing it. A0 either way round and a long narrow roll pass.
TEST(SYS_PreparedReport, SheetsLargerThanA0AreRefused) {
  TPartnerList t(40);
  const TSYS_PreparedReport a4 = t.report.Prepare();
  const double nUnits = 96.0 / 25.4;
  struct TCase {
    const char* sCase;
    QSizeF mm; // portrait width and height
    bool bRefused;
  };
  const TCase aCases[] = {
      {"A0", {841, 1189}, false},
      {"A0 landscape", {1189, 841}, false},
      {"roll of 5 m", {80, 5000}, false},
      {"a millimetre more than A0", {842, 1189}, true},
      {"longer than 5 m", {80, 5001}, true},
      {"100 000 units square", {100000 / nUnits, 100000 / nUnits}, true},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sCase);
    const QString sMessage = QStringLiteral("Strana zostavy s rozmermi %1 × %2 mm je väčšia ako papier A0 (841 × 1189 mm) "
                                            "alebo dlhšia ako 5 m, zostavu nie je možné pripraviť !")
                                 .arg(QString::number(c.mm.width(), 'f', 0), QString::number(c.mm.height(), 'f', 0));
    const auto refused = [&](const std::function<void()>& f) {
      try {
        f();
      } catch (const EKolmar& e) {
        EXPECT_EQ(e.Text(), sMessage);
        return true;
      }
      return false;
    };

    TSYS_PreparedReport turned = a4;
    EXPECT_EQ(refused([&] { turned.ApplyPageSetup(c.mm, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)); }), c.bRefused);
    EXPECT_NEAR(turned.aSheets[0].size.width(), (c.bRefused ? 210 : c.mm.width()) * nUnits, 0.01)
        << "a refused paper leaves the sheets as they were";

    TSYS_PreparedReport big = a4;
    for (auto& sheet : big.aSheets)
      sheet.size = c.mm * nUnits;
    const QString sFile = t.folder.File(QStringLiteral("velka.kzp"));
    big.SaveToFile(sFile);
    EXPECT_EQ(refused([&] { TSYS_PreparedReport::LoadFromFile(sFile); }), c.bRefused);
    EXPECT_EQ(refused([&] { big.Render(0, 2); }), c.bRefused);
    EXPECT_EQ(refused([&] { big.SavePdf(t.folder.File(QStringLiteral("velka.pdf"))); }), c.bRefused);

    t.report.Pages().front()->PaperMm = c.mm;
    EXPECT_EQ(refused([&] { t.report.Prepare(); }), c.bRefused);
  }
}

// Another paper and margins: every sheet takes the new size and orientation, the
// objects keep their places against the left and top margins, the page footer
// against the bottom one.
TEST(SYS_PreparedReport, PageSetupMovesTheObjectsWithTheMargins) {
  TPartnerList t(150);
  const TSYS_PreparedReport before = t.report.Prepare();
  TSYS_PreparedReport after = before;
  const QMarginsF margins(25, 20, 10, 30);
  after.ApplyPageSetup(QSizeF(210, 297), QPageLayout::Landscape, margins);
  const double nUnits = 96.0 / 25.4;
  const auto& old = before.aSheets[1];
  for (const auto& sheet : after.aSheets) {
    EXPECT_NEAR(sheet.size.width(), 297 * nUnits, 0.01);
    EXPECT_NEAR(sheet.size.height(), 210 * nUnits, 0.01);
    EXPECT_EQ(sheet.nOrientation, QPageLayout::Landscape);
    EXPECT_EQ(sheet.margins, margins);
  }
  const auto& sheet = after.aSheets[1];
  ASSERT_EQ(sheet.aItems.size(), old.aItems.size());
  const double dx = (25 - old.margins.left()) * nUnits, dy = (20 - old.margins.top()) * nUnits;
  const double dyFooter = (210 - 30) * nUnits - (old.size.height() - old.margins.bottom() * nUnits);
  int nFooter = 0;
  for (std::size_t i = 0; i < sheet.aItems.size(); ++i) {
    const bool bFooter = old.aItems[i].nBand == TReportBandKind::PageFooter;
    nFooter += bFooter;
    EXPECT_NEAR(sheet.aItems[i].rect.left(), old.aItems[i].rect.left() + dx, 0.01);
    EXPECT_NEAR(sheet.aItems[i].rect.top(), old.aItems[i].rect.top() + (bFooter ? dyFooter : dy), 0.01)
        << old.aItems[i].sName.toStdString();
  }
  EXPECT_EQ(nFooter, 3); // its line, the prepared-by text and the page number
}
