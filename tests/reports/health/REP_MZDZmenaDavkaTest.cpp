#include "ZmenaDialog.h"
#include "payroll/report_corrections/MZD_ZmenaPlatUpravaForm.h"
#include "reports/health/REP_MZDZmenaDavka.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_Kodovanie.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TUprava = std::function<void(TMZD_ZmenaPlatUpravaForm&)>;

// The navigator's button of action n (First, Prior, Next, Last, Insert, Delete,
// Post, Cancel) pressed as the user presses it.
void Tlacidlo(TSYS_RiadkyForm& f, int n) {
  QAction* a = f.Navigator->actions().value(n);
  ASSERT_TRUE(a);
  QTest::mouseClick(f.Navigator->widgetForAction(a), Qt::LeftButton);
}

// The export as the user runs it from the shown dialog: the button pressed by the
// space bar; fUprava works in the row editor, which is then closed by Escape.
void Export(TZmenaDialog& d, const TUprava& fUprava = {}) {
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  OnModalWindow([fUprava](QWidget* w) {
    auto* p = qobject_cast<TMZD_ZmenaPlatUpravaForm*>(w);
    ASSERT_TRUE(p) << w->metaObject()->className();
    if (fUprava)
      fUprava(*p);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  d.f.btnExport->setFocus();
  QTest::keyClick(d.f.btnExport, Qt::Key_Space);
}

// The firm of the golden batch: IČO "12 345 678", a second name line, its address;
// the reports prepared by "Jana Malá"; two employees of insurer 25 with three rows
// of May 2026.
void Firma(TZmenaDialog& d) {
  d.k.Firma({{S("ico"), S("12 345 678")}, {S("firma_nazov2"), S("Bratislava")}, {S("obec"), S("Bratislava")},
             {S("ulica"), S("Hlavná")}, {S("psc"), S("81101")}});
  d.k.Konfiguracia({{S("pravna_forma"), S("112")}, {S("cislo21"), S("1234")}, {S("cislo22"), S("12/A")}});
  TIniFile(SYS_Global->IniPath()).WriteString(Ini::Tlac, Ini::Spracoval, S("Jana Malá"));
}

void TriRiadky(TZmenaDialog& d) {
  const auto b = d.Poistenec(S("Bača"), S("Ján"), S("9002022222"));
  d.Zmluva(b, S("004"), QDate(2026, 5, 10));
  const auto a = d.Poistenec(S("Adam"), S("Peter"), S("8001011111"), 0, QString(), S("Ing."));
  d.Zmluva(a, S("001"), QDate(2026, 5, 4), QDate(2026, 5, 27));
}

// The lines of a batch read back from ISO-8859-2.
QStringList Riadky(const QByteArray& a) {
  return ZKodovania(a, "ISO-8859-2").value_or(QString()).split(S("\r\n"), Qt::SkipEmptyParts);
}

const QString sGolden = QStringLiteral("12345678260915.601");

} // namespace

// The batch of May 2026 for insurer 25, kind "nový", dated 15 September 2026,
// byte for byte: named by the IČO without its blanks and the date; the header with
// the IČO as stored, the insurer's IČO and 3 rows; the employer's 25 fields; five
// lines in the order of birth number and date, each row ending with "|".
TEST(REP_MZDZmenaDavka, BatchAsItsGolden) {
  TZmenaDialog d;
  Firma(d);
  TriRiadky(d);
  d.Zostava(S("25"));
  Export(d);
  EXPECT_EQ(d.Subor(sGolden), CitajSubor(SourceDir() + S("/tests/reports/health/golden/") + sGolden));
  EXPECT_EQ(d.Spravy(), QStringList{S("Bol vytvorený súbor \r\r") + d.Cesta(sGolden) +
                                    S("\r\r( treba ho poslať do zdravotnej poisťovne )")});
  EXPECT_EQ(TREP_MZDZmenaDavka::Subor(S(" 12 345 678"), QDate(2026, 9, 15)), sGolden);
  EXPECT_EQ(TREP_MZDZmenaDavka::Subor(S("1234567890"), QDate(2027, 1, 2)), S("12345678270102.601"));
}

// What the employer's line and the rows keep: a firm name of 70 characters cut to
// 60, an account without "-" as six zeros and its number filled to ten, no bank;
// a row of 3 March 2026 ends with "20260303|"; "opravný" gives "O".
TEST(REP_MZDZmenaDavka, FieldsCutAndFilled) {
  TZmenaDialog d(3);
  const QString sNazov = QString(50, u'A'), sNazov2 = QString(19, u'B');
  d.k.Firma({{S("firma_nazov"), sNazov}, {S("firma_nazov2"), sNazov2}, {S("ico"), S("36123456")}});
  d.k.Konfiguracia({{S("ucet"), S(" 2612345678901 ")}, {S("banka"), QVariant()}});
  d.Zmluva(d.Poistenec(S("Cyril"), S("Ján"), S("7001013333")), S("001"), QDate(2026, 3, 3));
  d.Zostava(S("25"));
  d.f.cmbTyp->setCurrentIndex(1);
  Export(d);
  const QStringList a = Riadky(d.Subor(S("36123456260915.601")));
  ASSERT_EQ(a.size(), 3) << a.join(u'\n').toStdString();
  EXPECT_TRUE(a[0].startsWith(S("O|601|36123456|"))) << a[0].toStdString();
  const QStringList aPolia = a[1].split(u'|');
  ASSERT_EQ(aPolia.size(), 25);
  EXPECT_EQ(aPolia[3], S("03"));
  EXPECT_EQ(aPolia[5], (sNazov + u' ' + sNazov2).left(60));
  EXPECT_EQ(aPolia[5].size(), 60);
  EXPECT_EQ(aPolia.mid(19, 4), QStringList({QString(), S("000000"), S("2612345678"), QString()}));
  EXPECT_TRUE(a[2].endsWith(S("|2|Z|20260303|"))) << a[2].toStdString();
}

// The rows as the review left them: a row deleted in the editor is not written
// (two rows, the count 2); with no row found and the editor's new row cancelled,
// two lines and the count 0.
TEST(REP_MZDZmenaDavka, RowsAsTheReviewLeftThem) {
  TZmenaDialog d;
  Firma(d);
  TriRiadky(d);
  d.Zostava(S("25"));
  Export(d, [&d](TMZD_ZmenaPlatUpravaForm& f) {
    f.DataSet()->SetRecNo(2);
    d.k.s.prompter.Expect(S("vymazať"), TAnswer::Yes);
    Tlacidlo(f, 5);
  });
  const QStringList a = Riadky(d.Subor(sGolden));
  ASSERT_EQ(a.size(), 4) << a.join(u'\n').toStdString();
  EXPECT_EQ(a[0].split(u'|').value(7), S("2"));
  EXPECT_EQ(a[2], S("1|8001011111|Ing.|Peter|Adam|2|Z|20260504|"));
  EXPECT_EQ(a[3], S("2|9002022222||Ján|Bača|2D|Z|20260510|"));
  d.Spravy();

  TZmenaDialog e;
  e.Zostava(S("21"));
  e.k.s.prompter.Expect(S("Chcete uložiť vykonané zmeny?"), TAnswer::No);
  Export(e);
  const QStringList b = Riadky(e.Subor(S("36123456260915.601"), S("21")));
  ASSERT_EQ(b.size(), 2) << b.join(u'\n').toStdString();
  EXPECT_EQ(b[0], S("N|601|36123456|35937874|2100|20260915|1|0|1|1"));
}

// A row added in the editor without a date refuses the export with its number and
// writes no file, and so does a failing statement: the batch of the earlier export
// stays as it was. A folder that cannot be made leaves no file and reports the
// write's failure.
TEST(REP_MZDZmenaDavka, RowWithoutDateAndUnwritableFolder) {
  TZmenaDialog d;
  Firma(d);
  TriRiadky(d);
  d.Zostava(S("25"));
  Export(d);
  const QByteArray aPrvy = d.Subor(sGolden);
  ASSERT_FALSE(aPrvy.isEmpty());
  d.Spravy();
  d.k.Firma({{S("firma_nazov"), S("Iná s.r.o.")}});
  Export(d, [](TMZD_ZmenaPlatUpravaForm& f) {
    Tlacidlo(f, 4);
    TKlavesnica::Napis(f.findChild<QWidget*>(S("RC")), S("7001013333"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.findChild<QWidget*>(S("PRIEZVISKO")), S("Cyril"), TKlavesnica::TOdchod::Tab);
    Tlacidlo(f, 6);
    EXPECT_EQ(f.DataSet()->RecordCount(), 4);
  });
  EXPECT_EQ(d.Spravy(), QStringList{S("Riadok č. 1 nemá vyplnený dátum !")});
  EXPECT_EQ(d.Subor(sGolden), aPrvy);
  // A statement of the rows that fails is the export's failure, not a batch short
  // of its rows: no editor opens and the older batch stays.
  d.k.s.AsOwner(S("ALTER TABLE ksz.mzd_zmluvy_polozka RENAME COLUMN ukon_ppv TO ukon_ppv_x"));
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  QTest::keyClick(d.f.btnExport, Qt::Key_Space);
  d.k.s.AsOwner(S("ALTER TABLE ksz.mzd_zmluvy_polozka RENAME COLUMN ukon_ppv_x TO ukon_ppv"));
  const QStringList aChyba = d.Spravy();
  ASSERT_EQ(aChyba.size(), 1);
  EXPECT_TRUE(aChyba[0].contains(S("ukon_ppv"))) << aChyba[0].toStdString();
  EXPECT_EQ(d.Subor(sGolden), aPrvy);

  TZmenaDialog e;
  TriRiadky(e);
  e.Zostava(S("25"));
  QDir().mkpath(e.k.home.File(S("ZP/vzor")));
  QFile f(e.k.home.File(S("ZP/vzor/25")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  Export(e);
  const QStringList a = e.Spravy();
  ASSERT_EQ(a.size(), 1);
  EXPECT_FALSE(a[0].startsWith(S("Bol vytvorený"))) << a[0].toStdString();
  EXPECT_FALSE(QFile::exists(e.Cesta(S("36123456260915.601"))));
}

// The dialog typed as the user types it: the insurer, the type, the date and the
// month chosen by keys, the export by the space bar; the file takes that date and
// month.
TEST(REP_MZDZmenaDavka, DialogTypedByKeys) {
  for (const auto odchod : TKlavesnica::Odchody()) {
    SCOPED_TRACE(TKlavesnica::Nazov(odchod));
    TZmenaDialog d(9);
    TriRiadky(d);
    ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
    ASSERT_TRUE(TKlavesnica::Vyber(d.f.cmbZostava, S("25 - Poisťovňa 25"), odchod));
    ASSERT_TRUE(TKlavesnica::Vyber(d.f.cmbTyp, S("opravný"), odchod));
    TKlavesnica::Napis(d.f.edtDatum, S("02.10.2026"), odchod);
    ASSERT_TRUE(TKlavesnica::Vyber(d.f.cmbDo, S("máj"), odchod));
    Export(d);
    const QStringList a = Riadky(d.Subor(S("36123456261002.601")));
    ASSERT_EQ(a.size(), 5) << d.Spravy().join(u'\n').toStdString();
    EXPECT_EQ(a[0], S("O|601|36123456|35937874|2500|20261002|1|3|1|1"));
    EXPECT_EQ(a[1].split(u'|').value(3), S("05"));
  }
}

// The dialog's date cleared: the file would have no name, so the export says the
// date is needed and writes nothing.
TEST(REP_MZDZmenaDavka, EmptyDateOfTheDialog) {
  TZmenaDialog d;
  TriRiadky(d);
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  ASSERT_TRUE(TKlavesnica::Vyber(d.f.cmbZostava, S("25 - Poisťovňa 25"), TKlavesnica::TOdchod::Tab));
  TKlavesnica::Napis(d.f.edtDatum, QString(), TKlavesnica::TOdchod::Tab);
  d.f.btnExport->setFocus();
  QTest::keyClick(d.f.btnExport, Qt::Key_Space);
  EXPECT_EQ(d.Spravy(), QStringList{S("Dátum je povinný údaj !")});
  EXPECT_TRUE(QDir(d.k.home.File(S("ZP/vzor/25"))).isEmpty());
}
