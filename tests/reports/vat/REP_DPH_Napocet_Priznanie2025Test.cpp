#include "reports/vat/PriznanieDialog.h"
#include "reports/vat/REP_DPH_PriznanieVST_2021.h"
#include "reports/vat/REP_DPH_PriznanieVST_2025.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The writers of the 2021 form and of the form from July 2025, run from "Export
// ..." of the report dialog over papers in the client database.

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

QByteArray Subor(const QString& sCesta) {
  QFile f(sCesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Schema(const QString& sSubor, const QString& sXsd) {
  const QString s = RunTool(S("sh"), {S("-c"), S("xmllint --noout --schema '%1' '%2' 2>&1 && echo platny")
                                                  .arg(SourceDir() + S("/tests/xsd/") + sXsd, sSubor)})
                        .trimmed();
  return s.endsWith(S("platny")) ? QString() : s;
}


using TRiadok = TPodkladyDPHClient::TRiadok;

// Papers of the 2021 form's lines: supplies at both rates, deductions of the
// basic rate with a customs part, exempt supplies, an uncollectible claim of the
// input side (line 29) and a corrective document (line 28).
int Podklady2021(TPodkladyDPHClient& t, const char* sDruh, int nRok, int nMesiac, int nStvrtrok, const QDate& d) {
  const int n = t.Podklady(sDruh, nRok, nMesiac, nStvrtrok);
  t.Riadky(n, {{"VYS", "101", d, "5000", "1000", "1000"},
               {"VYS", "102", d, "800", "80", "80"},
               {"VYS", "114", d, "300", "0", "0"},
               {"VYS", "110", d, "120", "0", "0"},
               {"VST", "008", d, "2000", "400", "400"},
               {"VST", "005", d, "500", "100", "100"},
               {"VST", "002", d, "250", "25", "25", "A"},
               {"VST", "008", d, "-60", "-12", "-12", "N", "N", "1", "A"}});
  return n;
}

// Papers of the form from July 2025: supplies at the three rates, deductions at
// the second reduced and the basic rate; with bViac one more supply at the second
// reduced rate and a deduction at the first.
int Podklady2025(TPodkladyDPHClient& t, const char* sDruh, int nRok, int nMesiac, int nStvrtrok, const QDate& d,
                 bool bViac) {
  const int n = t.Podklady(sDruh, nRok, nMesiac, nStvrtrok);
  QList<TRiadok> a{{"VYS", "101", d, "1000", "230", "230"},
                   {"VYS", "102", d, "400", "20", "20"},
                   {"VST", "003", d, "250", "47.5", "47.5"},
                   {"VST", "008", d, "100", "23", "23"}};
  if (bViac)
    a << TRiadok{"VYS", "103", d, "200", "38", "38"} << TRiadok{"VST", "002", d, "300", "15", "15"};
  t.Riadky(n, a);
  return n;
}

// The lines of the shown dialog, as "name=amount" for the named ones.
QString Riadky(QWidget* p, std::initializer_list<const char*> aMena) {
  QStringList a;
  for (const char* s : aMena)
    a << QLatin1String(s) + u'=' + static_cast<TREP_DPH_PriznanieVST*>(p)->Hodnota(QLatin1String(s)).ToNumeric();
  return a.join(u' ');
}

} // namespace

// "Export ..." writes the form of the year and period, valid against its schema,
// and hands it to e-filing under its form code: 2021 and 2024 the 2021 form,
// August and the fourth quarter of 2025 the form from July 2025.
TEST(REP_DPH_Napocet_Priznanie2025, ExportWritesTheFormOfThePeriod) {
  struct TCase {
    int nRok, nMesiac, nStvrtrok;
    const char *sKod, *sXsd, *sObdobie;
  } const aCases[] = {{2021, 3, 0, "DPHv21", "dph2021.xsd", "2021M03"},
                      {2024, 0, 4, "DPHv21", "dph2021.xsd", "2024Q4"},
                      {2025, 6, 0, "DPHv21", "dph2021.xsd", "2025M06"},
                      {2025, 8, 0, "DPHv25", "dph2025.xsd", "2025M08"},
                      {2025, 0, 4, "DPHv25", "dph2025.xsd", "2025Q4"}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sObdobie);
    TPriznanieDialog d(c.nRok, QDateTime(QDate(2026, 1, 20), QTime(9, 0)));
    const QDate dDoklad(c.nRok, c.nMesiac ? c.nMesiac : 3 * c.nStvrtrok, 5);
    const bool b2025 = QLatin1String(c.sKod) == QLatin1String("DPHv25");
    TREP_DPH_Napocet_PriznanieForm& f =
        d.Otvor(b2025 ? Podklady2025(d.t, "R", c.nRok, c.nMesiac, c.nStvrtrok, dDoklad, true)
                      : Podklady2021(d.t, "R", c.nRok, c.nMesiac, c.nStvrtrok, dDoklad));
    f.cmbEDane->setCurrentIndex(1); // the Java client
    QString sDialog;
    OnModalWindow([&](QWidget* p) {
      sDialog = p->metaObject()->className();
      static_cast<TREP_DPH_PriznanieVST*>(p)->btnOk->click();
    });
    f.btnExport->click();
    EXPECT_EQ(sDialog, b2025 ? S("TREP_DPH_PriznanieVST_2025") : S("TREP_DPH_PriznanieVST_2021"));
    const QStringList a = d.Subory("XML");
    ASSERT_EQ(a.size(), 1) << d.t.s.Messages().toStdString();
    EXPECT_EQ(QFileInfo(a[0]).fileName(), S("firma_dph_20-01-2026_%1_R.xml").arg(S(c.sObdobie)));
    EXPECT_EQ(Schema(a[0], S(c.sXsd)), QString());
    EXPECT_EQ(d.Odovzdane(), S("sk.financnasprava.edane|--|%1|%2|").arg(S(c.sKod), a[0]));
    EXPECT_EQ(d.t.s.Messages(), QString());
  }
}

// The 2021 form's lines from the papers: R13 the exempt supplies with their parts,
// R19 the deductions of the basic rate with their customs part, R28 and R29 with
// their signs reversed; the totals of the dialog.
TEST(REP_DPH_Napocet_Priznanie2025, Lines2021FromThePapers) {
  TPriznanieDialog d(2023, QDateTime(QDate(2023, 7, 25), QTime(9, 0)));
  TREP_DPH_Napocet_PriznanieForm& f = d.Otvor(Podklady2021(d.t, "R", 2023, 0, 2, QDate(2023, 5, 10)));
  QString sDialog;
  OnModalWindow([&](QWidget* p) {
    sDialog = Riadky(p, {"R01", "R02", "R03", "R04", "R13", "R14", "R15", "R19", "R23", "R28", "R29", "R17", "R32",
                         "R36"});
    static_cast<TREP_DPH_PriznanieVST*>(p)->btnOk->click();
  });
  f.btnExport->click();
  EXPECT_EQ(sDialog, S("R01=800.0000 R02=80.0000 R03=5000.0000 R04=1000.0000 R13=420.0000 R14=120.0000 "
                       "R15=0.0000 R19=500.0000 R23=100.0000 R28=-25.0000 R29=12.0000 R17=1080.0000 "
                       "R32=567.0000 R36=0.0000"))
      << d.t.s.Messages().toStdString();
}

// A corrective return of the second quarter of 2023 on the 2021 form, the tax
// office "Úrad & pobočka": byte for byte the golden file, valid against the
// published schema, the name with period and kind.
TEST(REP_DPH_Napocet_Priznanie2025, Dph21IsGolden) {
  TPriznanieDialog d(2023, QDateTime(QDate(2023, 7, 25), QTime(9, 0)));
  TREP_DPH_Napocet_PriznanieForm& f = d.Otvor(Podklady2021(d.t, "O", 2023, 0, 2, QDate(2023, 5, 10)));
  f.edtDPH_Urad->setText(S("Úrad & pobočka"));
  f.edtEMail->setText(S("jan@ab.sk"));
  OnModalWindow([](QWidget* p) {
    auto* pDialog = static_cast<TREP_DPH_PriznanieVST_2021*>(p);
    QTest::keyClicks(pDialog->Edit(S("R34")), S("100"));
    pDialog->chkPodm->setChecked(true);
    pDialog->btnOk->click();
  });
  f.btnExport->click();
  const QStringList a = d.Subory("XML");
  ASSERT_EQ(a.size(), 1) << d.t.s.Messages().toStdString();
  EXPECT_EQ(QFileInfo(a[0]).fileName(), S("firma_dph_25-07-2023_2023Q2_O.xml"));
  EXPECT_EQ(Vzor(S("dph21_2023Q2_O.xml"), Subor(a[0])), QString());
  EXPECT_EQ(Schema(a[0], S("dph2021.xsd")), QString());
  const QString sXml = QString::fromUtf8(Subor(a[0]));
  EXPECT_TRUE(sXml.contains(S("<danovyUrad>Úrad &amp; pobočka</danovyUrad>")));
  EXPECT_TRUE(sXml.contains(S("<odp>1</odp>")));
  EXPECT_TRUE(sXml.contains(S("<r29>12.00</r29>")));
  EXPECT_TRUE(sXml.contains(S("<r28>-25.00</r28>")));
  EXPECT_TRUE(sXml.contains(S("<r34>100.00</r34>")));
}

// A supplementary return of September 2025 on the form from July 2025: its first
// pass computes the regular papers of the month before it, its second its own, so
// line 36 is the change of the result (own liability 179.50, now 202.50). Byte for
// byte the golden file, valid against the published schema.
TEST(REP_DPH_Napocet_Priznanie2025, Dph25SupplementaryIsGolden) {
  TPriznanieDialog d(2025, QDateTime(QDate(2025, 10, 20), QTime(9, 0)));
  const QDate dDoklad(2025, 9, 12);
  Podklady2025(d.t, "R", 2025, 9, 0, dDoklad, false);
  TREP_DPH_Napocet_PriznanieForm& f = d.Otvor(Podklady2025(d.t, "D", 2025, 9, 0, dDoklad, true));
  f.edtDPH_Urad->setText(S("Úrad & pobočka"));
  f.chkDPH_Platitel->setCurrentIndex(5);
  QString sDialog;
  OnModalWindow([&](QWidget* p) {
    sDialog = Riadky(p, {"R9011", "R9021", "R17", "R18", "R20", "R9181", "R9201", "R19", "R32", "R36"});
    auto* pDialog = static_cast<TREP_DPH_PriznanieVST_2025*>(p);
    EXPECT_EQ(pDialog->nOld32, C("179.5"));
    EXPECT_EQ(pDialog->nOld33, Currency());
    QTest::keyClick(pDialog->btnOk, Qt::Key_Return);
  });
  f.btnExport->click();
  EXPECT_EQ(sDialog, S("R9011=200.0000 R9021=38.0000 R17=288.0000 R18=15.0000 R20=15.0000 R9181=47.5000 "
                       "R9201=47.5000 R19=23.0000 R32=202.5000 R36=23.0000"));
  const QStringList a = d.Subory("XML");
  ASSERT_EQ(a.size(), 1) << d.t.s.Messages().toStdString();
  EXPECT_EQ(QFileInfo(a[0]).fileName(), S("firma_dph_20-10-2025_2025M09_D.xml"));
  EXPECT_EQ(Vzor(S("dph25_2025M09_D.xml"), Subor(a[0])), QString());
  EXPECT_EQ(Schema(a[0], S("dph2025.xsd")), QString());
  const QString sXml = QString::fromUtf8(Subor(a[0]));
  for (const char* s : {"<ddp>1</ddp>", "<datumZisteniaDdp>20.10.2025</datumZisteniaDdp>", "<r36>23.00</r36>",
                        "<zastupca69aa>1</zastupca69aa>", "<r01a>200.00</r01a>", "<r18a>47.50</r18a>"})
    EXPECT_TRUE(sXml.contains(S(s))) << s;
}

// Esc or the close box of the line dialog, a procedure without the adjusted tax,
// no marked record: no file and nothing handed on; a cancel says nothing.
TEST(REP_DPH_Napocet_Priznanie2025, WhatEndsWithoutAFile) {
  for (int nRok : {2023, 2025})
    for (const char* sSposob : {"esc", "close box"}) {
      SCOPED_TRACE(std::to_string(nRok) + sSposob);
      TPriznanieDialog d(nRok);
      TREP_DPH_Napocet_PriznanieForm& f = d.Otvor(
          nRok == 2025 ? Podklady2025(d.t, "R", 2025, 9, 0, QDate(2025, 9, 1), true)
                       : Podklady2021(d.t, "R", 2023, 0, 2, QDate(2023, 5, 1)));
      OnModalWindow([sSposob](QWidget* p) {
        auto* pDialog = static_cast<TREP_DPH_PriznanieVST*>(p);
        if (QLatin1String(sSposob) == QLatin1String("esc"))
          QTest::keyClick(pDialog->Edit(S("R16")), Qt::Key_Escape);
        else
          pDialog->close();
      });
      f.btnExport->click();
      EXPECT_EQ(d.t.s.Messages(), QString());
      EXPECT_TRUE(d.Subory("XML").isEmpty());
    }
  {
    TPriznanieDialog d(2025);
    TREP_DPH_Napocet_PriznanieForm& f = d.Otvor(Podklady2025(d.t, "R", 2025, 9, 0, QDate(2025, 9, 1), true));
    d.t.s.owner.Exec(S("DROP FUNCTION ksz.up_napocet_dph_priznanie_20250701(integer)"));
    d.t.s.owner.Exec(S("CREATE FUNCTION ksz.up_napocet_dph_priznanie_20250701(cislo_subjektu integer) "
                       "RETURNS TABLE (riadok integer, zaklad numeric(19,4), dph numeric(19,4)) LANGUAGE sql "
                       "AS $$ SELECT 1, 10.0::numeric(19,4), 2.0::numeric(19,4) $$"));
    f.btnExport->click();
    EXPECT_TRUE(d.t.s.Messages().startsWith(S("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")))
        << d.t.s.Messages().toStdString();
    EXPECT_TRUE(d.Subory("XML").isEmpty());
  }
  TPriznanieDialog d(2025);
  Podklady2025(d.t, "R", 2025, 9, 0, QDate(2025, 9, 1), true);
  TREP_DPH_Napocet_PriznanieForm& f = d.Otvor(0);
  f.btnExport->click();
  EXPECT_EQ(d.t.s.Messages(), S("Nie je označený záznam podkladov pre DPH !"));
  EXPECT_TRUE(d.Subory("XML").isEmpty());
}
