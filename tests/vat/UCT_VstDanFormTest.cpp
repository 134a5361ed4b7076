#include "vat/VatClient.h"

#include "accounting/documents/UCT_DPHRucneForm.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/ScrollAreaCut.h"
#include "support/TripyKlaves.h"
#include "support/VyberZoZoznamu.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_HladajForm.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "vat/UCT_VstDanForm.h"
#include "vat/UCT_VysDanForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QTreeView>
#include <QTest>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString sZaznamy = QStringLiteral(
    "SELECT string_agg(concat_ws('|', prv_riadok, strana, dph_mesiac, dph_rok, opravne, zaklad::numeric(19,2), "
    "dph::numeric(19,2), upr_dph::numeric(19,2), datum), ';' ORDER BY prv_riadok) FROM ksz.suma_dph WHERE prv_doklad = :d");
const QString sSuma = QStringLiteral("SELECT suma::numeric(19,2)::text FROM ksz.danove_doklady_hlavicka WHERE cislo_subjektu = :d");

// A new line of 20 % input VAT of sSuma added to the shown document and saved.
bool NovyRiadok(TVatClient& t, const char* sSuma) {
  auto& f = t.Form();
  if (!f.FResetPolozka())
    return false;
  f.Polozka.FieldByName(QStringLiteral("sadzba")).SetAsInteger(t.nKodVst);
  f.Polozka.FieldByName(QStringLiteral("odsek")).SetAsString(QStringLiteral("1"));
  f.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
  f.Polozka.FieldByName(QStringLiteral("kontacia")).SetAsInteger(t.nKontacia);
  return f.FUpdate(true);
}

// What NovyRiadok(t, sSuma) costs on the session's connection, "trips/statements/
// statements without the savepoint guards", its statements kept in aStopa by trip;
// "refused" when the line was not saved.
QString CenaRiadku(TVatClient& t, const char* sSuma, QStringList& aStopa) {
  TSYS_Connection& c = t.s.module.SQLConnect;
  c.SetTrace([&aStopa](qint64 nTrip, TSYS_Connection::TSent kind, const QByteArray& sSql) {
    aStopa << QStringLiteral("%1 %2 %3")
                  .arg(nTrip)
                  .arg(QLatin1String(kind == TSYS_Connection::TSent::Prepare ? "P" : "S"))
                  .arg(QString::fromUtf8(sSql).simplified().left(120));
  });
  c.ResetCounts();
  const bool bOk = NovyRiadok(t, sSuma);
  c.SetTrace({});
  const TSYS_Connection::TCounts n = c.Counts();
  if (!bOk)
    return QStringLiteral("refused: ") + t.s.Messages();
  return QStringLiteral("%1/%2/%3").arg(n.nTrips).arg(n.nStatements).arg(n.nStatements - n.nSavepoints);
}

} // namespace

// The VAT period code and the corrective flag of a document's VAT record, by payer
// type, open period, VAT date and whether the year is the client's first.
TEST(UCT_VstDanForm, PeriodCodeAndCorrectiveFlagOfTheVatRecord) {
  struct {
    const char *sMesacny, *sOtvorene;
    QDate dDatum;
    const char* sZaznam;
  } cases[] = {
      {"A", "006", QDate(2026, 5, 14), "1|VST|005|2026|A|100.00|20.00|20.00|2026-05-14"},
      {"A", "006", QDate(2026, 6, 14), "1|VST|006|2026|N|100.00|20.00|20.00|2026-06-14"},
      {"A", "006", QDate(2026, 7, 1), "1|VST|007|2026|N|100.00|20.00|20.00|2026-07-01"},
      {"N", "307", QDate(2026, 5, 14), "1|VST|205|2026|A|100.00|20.00|20.00|2026-05-14"},
      {"N", "307", QDate(2026, 7, 14), "1|VST|307|2026|N|100.00|20.00|20.00|2026-07-14"},
      {"N", "101", QDate(2026, 12, 31), "1|VST|412|2026|N|100.00|20.00|20.00|2026-12-31"},
      // The first year knows no corrective records.
      {"A", "006", QDate(2025, 5, 14), "1|VST|005|2025|N|100.00|20.00|20.00|2025-05-14"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sMesacny) + " " + c.sOtvorene + " " + c.dDatum.toString(Qt::ISODate).toStdString());
    TVatClient t;
    t.Obdobie(c.sMesacny, c.sOtvorene);
    SYS_Global->sRok = QString::number(c.dDatum.year());
    const int nDoklad = t.Doklad(true, c.dDatum, {{}});
    SYS_Global->sRok = QStringLiteral("2026");
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(sZaznamy, nDoklad), QString::fromLatin1(c.sZaznam));
    EXPECT_EQ(t.Text(sSuma, nDoklad), QStringLiteral("20.00"));
  }
}

// The deduction code of an input line decides the deductible VAT; output lines
// carry none and give their VAT whole.
TEST(UCT_VstDanForm, DeductibleVatByTheDeductionCode) {
  TVatClient t;
  const int nVstup = t.Doklad(true, QDate(2026, 6, 1),
                              {{"100", -1, QStringLiteral("1")}, {"100", -1, QStringLiteral("2")},
                               {"100", -1, QStringLiteral("3")}, {"-50", -1, QStringLiteral("1")}});
  ASSERT_GT(nVstup, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(upr_dph::numeric(19,2)::text, ' ' ORDER BY prv_riadok) "
                                  "FROM ksz.suma_dph WHERE prv_doklad = :d"),
                   nVstup),
            QStringLiteral("20.00 0.00 10.00 -10.00"));
  EXPECT_EQ(t.Text(sSuma, nVstup), QStringLiteral("50.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(concat_ws('|', dph::numeric(19,2), suma_r_cm::numeric(19,2)), ' ' "
                                  "ORDER BY riadok) FROM ksz.danove_doklady_polozka WHERE cislo_subjektu = :d"),
                   nVstup),
            QStringLiteral("20.00|100.00 20.00|100.00 20.00|100.00 -10.00|-50.00"));

  const int nVystup = t.Doklad(false, QDate(2026, 6, 1), {{}});
  ASSERT_GT(nVystup, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, nVystup), QStringLiteral("1|VYS|006|2026|N|100.00|20.00|20.00|2026-06-01"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT typ || stav FROM ksz.danove_doklady_hlavicka WHERE cislo_subjektu = :d"), nVystup),
            QStringLiteral("IZ"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT coalesce(trim(odsek), '') FROM ksz.danove_doklady_polozka WHERE cislo_subjektu = :d"),
                   nVystup),
            QString());
}

// A line saved again keeps its one VAT record; a deleted line takes its record
// along and the total follows; a new document date moves every record.
TEST(UCT_VstDanForm, RecordsFollowTheirLinesAndTheDocumentDate) {
  TVatClient t;
  const int nDoklad = t.Doklad(true, QDate(2026, 6, 10), {{"100"}, {"50"}});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  const QString sCisla = QStringLiteral("SELECT string_agg(cislo_subjektu::text, ',' ORDER BY prv_riadok) "
                                        "FROM ksz.suma_dph WHERE prv_doklad = :d");
  auto& f = t.Form();
  ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("riadok"), 1));
  f.Polozka.Edit();
  f.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(200));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("1|VST|006|2026|N|200.00|40.00|40.00|2026-06-10;"
                                                      "2|VST|006|2026|N|50.00|10.00|10.00|2026-06-10"));
  EXPECT_EQ(t.Text(sSuma, nDoklad), QStringLiteral("50.00"));
  // Each record numbered by the folder's mask as it was written.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(refer, ',' ORDER BY refer) FROM ksz.subjekty WHERE zlozka = 25")),
            QStringLiteral("00000002,00000003"));

  f.Hlavicka.Edit();
  f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 5, 20));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  const QString sPred = t.Text(sCisla, nDoklad);
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("1|VST|005|2026|A|200.00|40.00|40.00|2026-05-20;"
                                                      "2|VST|005|2026|A|50.00|10.00|10.00|2026-05-20"));

  ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("riadok"), 1));
  ASSERT_TRUE(f.FDeletePolozka(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("2|VST|005|2026|A|50.00|10.00|10.00|2026-05-20"));
  EXPECT_EQ(t.Text(sSuma, nDoklad), QStringLiteral("10.00"));
  EXPECT_TRUE(sPred.endsWith(t.Text(sCisla, nDoklad)));

  // A new date and a new line saved together: the stored record moves to the date
  // the new line's record is written at, and the total counts both.
  f.Hlavicka.Edit();
  f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 6, 12));
  ASSERT_TRUE(NovyRiadok(t, "30")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("2|VST|006|2026|N|50.00|10.00|10.00|2026-06-12;"
                                                      "3|VST|006|2026|N|30.00|6.00|6.00|2026-06-12"));
  EXPECT_EQ(t.Text(sSuma, nDoklad), QStringLiteral("16.00"));
}

// What a line or header may not be: the Part's message, and nothing written.
TEST(UCT_VstDanForm, BadInputIsRefusedAndNothingIsWritten) {
  struct {
    const char* sNazov;
    TVatClient::TRiadok riadok;
    const char* sSprava;
  } cases[] = {
      {"bez kódu", {"100", 0}, "Kód DPH je povinný údaj !"},
      {"§20 4", {"100", -1, QStringLiteral("4")}, "Neplatný kód podľa §20 !"},
      {"§20 prázdny", {"100", -1, QString()}, "Neplatný kód podľa §20 !"},
      {"nulový základ", {"0"}, "Suma riadku je povinný údaj !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sNazov);
    TVatClient t;
    EXPECT_EQ(t.Doklad(true, QDate(2026, 6, 1), {c.riadok}), 0);
    EXPECT_TRUE(t.s.Messages().contains(QString::fromUtf8(c.sSprava))) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.danove_doklady_hlavicka) + "
                                    "(SELECT count(*) FROM ksz.danove_doklady_polozka) + (SELECT count(*) FROM ksz.suma_dph)")),
              QStringLiteral("0"));
  }
}

// Shown, the form keeps a new line off a document dated outside the working year
// and refuses a document without date or text.
TEST(UCT_VstDanForm, ShownFormChecksTheDateAndTheText) {
  TVatClient t;
  TUCT_VstDanForm f;
  f.show();
  ASSERT_TRUE(f.FReset(TVatClient::nZlozkaVst));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("typ")).AsString(), QStringLiteral("U"));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("datum")).AsDate(), QDate(2026, 5, 14));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("mena_refer")).AsString(), QStringLiteral("EUR"));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Samozdanenie"));
  f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2025, 12, 31));
  EXPECT_FALSE(f.FResetPolozka());
  EXPECT_EQ(t.s.prompter.aMessages.last().sText, QStringLiteral("Dátum je mimo účtovného roka !"));

  f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 6, 2));
  ASSERT_TRUE(f.FResetPolozka());
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("text_r")).AsString(), QStringLiteral("Samozdanenie"));
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("datum_kurzu")).AsDate(), QDate(2026, 6, 2));
  // Picking a code proposes full deduction.
  f.Polozka.FieldByName(QStringLiteral("odsek")).Clear();
  f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), t.nKodVst);
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("odsek")).AsString(), QStringLiteral("1"));
  f.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(100));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QString());
  EXPECT_FALSE(f.FUpdate(true));
  EXPECT_EQ(t.s.prompter.aMessages.last().sText, QStringLiteral("Text je povinný údaj !"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.danove_doklady_hlavicka")), QStringLiteral("0"));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Samozdanenie"));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sSuma, f.nCislo_subjektu), QStringLiteral("20.00"));
  const QString sSubor = QDir::temp().filePath(QStringLiteral("kolmarx-vstupny-danovy-doklad.png"));
  EXPECT_TRUE(f.grab().save(sSubor));
}

// With manual VAT switched on for the form, the save of a line in the shown form
// offers the line's split in the manual-VAT dialog, in the main currency alone, and
// the VAT record and the line take what the user typed there.
TEST(UCT_VstDanForm, ShownFormSplitsALinesVatByHand) {
  TVatClient t;
  TUCT_VstDanForm f;
  f.show();
  f.mniRucneClick();
  ASSERT_TRUE(f.JeRucneDPH());
  ASSERT_TRUE(f.FReset(TVatClient::nZlozkaVst));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Samozdanenie"));
  f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 6, 10));
  ASSERT_TRUE(f.FResetPolozka());
  f.Polozka.FieldByName(QStringLiteral("sadzba")).SetAsInteger(t.nKodVst);
  f.Polozka.FieldByName(QStringLiteral("odsek")).SetAsString(QStringLiteral("1"));
  f.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(100));
  QString sNavrh;
  bool bTM = true;
  OnModalWindow([&](QWidget* p) {
    auto* pDialog = qobject_cast<TUCT_DPHRucneForm*>(p);
    ASSERT_NE(pDialog, nullptr) << p->metaObject()->className();
    sNavrh = QStringList{pDialog->lblSumaCelkom->text(), pDialog->Hodnota(QStringLiteral("SUMA_ZAKLAD")).ToNumeric(),
                         pDialog->Hodnota(QStringLiteral("SUMA_DPH")).ToNumeric()}
                 .join(QLatin1Char('|'));
    bTM = pDialog->chkTM->isEnabled();
    // The VAT typed: the base is the total less it.
    pDialog->tblParam.FieldByName(QStringLiteral("SUMA_DPH")).SetAsCurrency(Currency::Parse(u"19.50").value());
    pDialog->btnOK->click();
  });
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(sNavrh, QStringLiteral("Suma celkom EUR:|100.0000|20.0000"));
  EXPECT_FALSE(bTM);
  EXPECT_EQ(t.Text(sZaznamy, f.nCislo_subjektu), QStringLiteral("1|VST|006|2026|N|100.50|19.50|19.50|2026-06-10"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', suma_r::numeric(19,2), dph::numeric(19,2)) "
                                  "FROM ksz.danove_doklady_polozka WHERE cislo_subjektu = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("100.50|19.50"));
  EXPECT_EQ(t.Text(sSuma, f.nCislo_subjektu), QStringLiteral("19.50"));
  f.mniRucneClick();
  EXPECT_FALSE(f.JeRucneDPH());
}

// Once its VAT record lies in a closed VAT period, a line of the document is not
// changed, headless as shown.
TEST(UCT_VstDanForm, ClosedPeriodKeepsTheLinesAsTheyAre) {
  TVatClient t;
  const int nDoklad = t.Doklad(true, QDate(2026, 6, 10), {{"100"}});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  t.Obdobie("A", "007");
  auto& f = t.Form();
  f.Polozka.Edit();
  f.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(300));
  EXPECT_FALSE(f.FUpdate(true));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Doklad je po uzávierke DPH, oprava riadkov nie je povolená !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("1|VST|006|2026|N|100.00|20.00|20.00|2026-06-10"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT suma_r::numeric(19,2)::text FROM ksz.danove_doklady_polozka "
                                  "WHERE cislo_subjektu = :d"),
                   nDoklad),
            QStringLiteral("100.00"));
}

// A document loaded before its form is first shown gets its header's editors at the
// show: partner, pairing symbol and date fixed once its VAT period is closed.
TEST(UCT_VstDanForm, HeaderOfADocumentLoadedBeforeTheShow) {
  TVatClient t;
  const int nDoklad = t.Doklad(true, QDate(2026, 6, 10), {{"100"}});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  for (const char* sOtvorene : {"006", "007"}) {
    SCOPED_TRACE(sOtvorene);
    t.Obdobie("A", sOtvorene);
    const bool bUzavrete = QLatin1String(sOtvorene) == QLatin1String("007");
    TUCT_VstDanForm f;
    ASSERT_TRUE(f.FRetrieve(nDoklad)) << t.s.Messages().toStdString();
    f.show();
    EXPECT_EQ(f.DBDatum->Link().ReadOnly(), bUzavrete);
    EXPECT_EQ(f.DBParznak->Link().ReadOnly(), bUzavrete);
    EXPECT_EQ(TSYS_BaseForm::IsCiselnikEnabled(f.DBPartner_refer), !bUzavrete);
  }
}

// A VAT code picked on an input line proposes full deduction when the line has no
// deduction code; while the last VAT period of the document's year is closed the
// code goes again, with the check's message, and the line cannot be saved.
TEST(UCT_VstDanForm, PickingAVatCodeInAYearWhoseLastPeriodIsClosed) {
  struct {
    const char *sMesacny, *sOtvorene;
    QString sOdsekPred;
    bool bKodOstava;
    const char* sOdsekPo;
  } cases[] = {
      {"A", "006", QString(), true, "1"},
      {"A", "006", QStringLiteral("3"), true, "3"},
      {"A", "013", QString(), false, "1"},
      {"N", "500", QString(), false, "1"},
      {"N", "410", QString(), true, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sMesacny) + " " + c.sOtvorene);
    TVatClient t;
    t.Obdobie(c.sMesacny, c.sOtvorene);
    TUCT_VstDanForm f;
    f.show();
    ASSERT_TRUE(f.FReset(TVatClient::nZlozkaVst));
    f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Samozdanenie"));
    f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 6, 2));
    ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
    f.Polozka.FieldByName(QStringLiteral("odsek")).SetAsString(c.sOdsekPred);
    const int nPred = int(t.s.prompter.aMessages.size());
    f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), t.nKodVst);
    EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("odsek")).AsString(), QString::fromLatin1(c.sOdsekPo));
    EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("sadzba")).AsInteger(), c.bKodOstava ? t.nKodVst : 0);
    EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("sadzba_refer")).AsString(),
              c.bKodOstava ? QStringLiteral("920") : QString());
    EXPECT_EQ(f.DBSadzba_refer->text(), c.bKodOstava ? QStringLiteral("920") : QString());
    if (c.bKodOstava) {
      EXPECT_EQ(int(t.s.prompter.aMessages.size()), nPred) << t.s.Messages().toStdString();
      continue;
    }
    ASSERT_GT(int(t.s.prompter.aMessages.size()), nPred);
    EXPECT_EQ(t.s.prompter.aMessages.last().sText,
              QStringLiteral("Posledné daňové obdobie roka 2026 je uzavreté, nahrávanie alebo zmena dokladov s kódom DPH "
                             "nie je povolené !"));
    f.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(100));
    EXPECT_FALSE(f.FUpdate(true));
    EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.danove_doklady_polozka) + "
                                    "(SELECT count(*) FROM ksz.suma_dph)")),
              QStringLiteral("0"));
  }
}

// The pick lists of a line: the VAT codes of the document's side valid on its date,
// the ordinary posting templates; run as the pick runs them. 001 to 003 are the
// delivered input codes.
TEST(UCT_VstDanForm, PickListsOfTheLine) {
  TVatClient t;
  const int nStary = t.KodDPH(QStringLiteral("910"), "VST", t.nUcetDPH);
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.kody_dph_polozka SET platnost_do = '2026-05-31' WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), nStary}});
  const int nNovy = t.KodDPH(QStringLiteral("930"), "VST", t.nUcetDPH);
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.kody_dph_polozka SET platnost_od = '2026-07-01' WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), nNovy}});
  const int nSpecialna = t.Zaznam(18, QStringLiteral("KSPEC"));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu, specialna) VALUES (:k, 'A')"),
                 {{QStringLiteral("k"), nSpecialna}});
  TUCT_VstDanForm f;
  ASSERT_TRUE(f.FReset(TVatClient::nZlozkaVst));
  const auto ponuka = [&](const char* sPole, int nZlozka) {
    EXPECT_TRUE(f.BeforeCiselnik(QString::fromLatin1(sPole)));
    return t.s.module.SQLConnect
        .Value(QStringLiteral("SELECT string_agg(subjekty.refer, ' ' ORDER BY subjekty.refer) FROM ksz.subjekty subjekty "
                              "WHERE subjekty.zlozka = ") +
                   QString::number(nZlozka) + f.GetFilterCiselnik(),
               f.GetFilterParams())
        .toString();
  };
  struct {
    QDate dDatum;
    const char* sKody;
  } cases[] = {
      {QDate(2026, 5, 31), "001 002 003 004 005 006 007 008 009 010 011 013 015 910 920"},
      {QDate(2026, 6, 1), "001 002 003 004 005 006 007 008 009 010 011 013 015 920"},
      {QDate(2026, 7, 1), "001 002 003 004 005 006 007 008 009 010 011 013 015 920 930"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dDatum.toString(Qt::ISODate).toStdString());
    f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(c.dDatum);
    EXPECT_EQ(ponuka("sadzba", 26), QString::fromLatin1(c.sKody));
  }
  // The fixture's template and the rounding template a new client is delivered with.
  EXPECT_EQ(ponuka("kontacia", 18), QStringLiteral("K518 ZAOKR"));
}

// Both VAT document forms show every line editor, the VAT base and the template
// included, above the line grid, with a saved line on screen.
TEST(UCT_VstDanForm, LineEditorsAreShownWhole) {
  struct {
    bool bVstup;
    const char* sSubor;
  } cases[] = {{true, "kolmarx-vstupny-danovy-doklad-riadok.png"}, {false, "kolmarx-vystupny-danovy-doklad-riadok.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sSubor);
    TVatClient t;
    const int nDoklad = t.Doklad(c.bVstup, QDate(2026, 6, 2), {{"100"}});
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    std::unique_ptr<TUCT_VstDanForm> f(c.bVstup ? new TUCT_VstDanForm : new TUCT_VysDanForm);
    ASSERT_TRUE(f->FRetrieve(nDoklad));
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(CutWidgets(*f->ScrollBoxR), QStringList());
    EXPECT_NE(f->ScrollBoxR->widget()->findChild<QWidget*>(QStringLiteral("DBkontacia_refer")), nullptr);
    EXPECT_GE(f->RDevGrid->height(), 150);
    EXPECT_TRUE(f->grab().save(QDir::temp().filePath(QString::fromLatin1(c.sSubor))));
  }
}

// The §20 code has a button whose menu offers the three codes; picking one puts a
// browsed line into edit, writes the code and leaves the focus on the edit. A
// posted document keeps its line. Output documents have no such code.
TEST(UCT_VstDanForm, DeductionCodeFromTheButtonsMenu) {
  TVatClient t;
  const int nDoklad = t.Doklad(true, QDate(2026, 6, 2), {{"100"}});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  TUCT_VstDanForm f;
  ASSERT_TRUE(f.FRetrieve(nDoklad));
  // Small enough for the menu to open where it is asked to, inside the screen.
  f.move(0, 0);
  f.resize(520, 560);
  f.show();
  QApplication::processEvents();
  ASSERT_EQ(f.Polozka.State(), TDataSetState::Browse);
  auto* pAkcia = f.DBOdsek->findChild<QAction*>(QStringLiteral("btnOdsek"));
  ASSERT_NE(pAkcia, nullptr);
  // The button the edit shows for it, clicked as the user does.
  QToolButton* pTlacidlo = nullptr;
  for (QToolButton* p : f.DBOdsek->findChildren<QToolButton*>())
    if (p->defaultAction() == pAkcia)
      pTlacidlo = p;
  ASSERT_NE(pTlacidlo, nullptr);
  EXPECT_TRUE(pTlacidlo->isVisible());
  pTlacidlo->click();
  QApplication::processEvents();
  ASSERT_TRUE(f.PopupOds->isVisible());
  QStringList aPolozky;
  for (const QAction* p : f.PopupOds->actions())
    aPolozky << p->objectName() + QLatin1Char('=') + p->text();
  EXPECT_EQ(aPolozky, (QStringList{QStringLiteral("mniOds1=&1 - plný odpočet DPH"),
                                   QStringLiteral("mniOds2=&2 - bez odpočtu DPH"),
                                   QStringLiteral("mniOds3=&3 - odpočet DPH koeficientom")}));
  // By the edit's lower right corner (the screen may shift it to fit).
  const QRect okolie(f.DBOdsek->mapToGlobal(QPoint(f.DBOdsek->width() / 2, 0)), QSize(f.DBOdsek->width(), 120));
  EXPECT_TRUE(okolie.contains(f.PopupOds->pos())) << f.PopupOds->pos().x() << "," << f.PopupOds->pos().y();
  // The window with its menu, as the user sees them, also where the menu reaches past
  // the window's edge.
  const QRect menu(f.mapFromGlobal(f.PopupOds->pos()), f.PopupOds->size());
  QPixmap obrazok(f.rect().united(menu).size());
  obrazok.fill(Qt::gray);
  {
    QPainter maliar(&obrazok);
    maliar.drawPixmap(0, 0, f.grab());
    maliar.drawPixmap(menu.topLeft(), f.PopupOds->grab());
  }
  EXPECT_TRUE(obrazok.save(QDir::temp().filePath(QStringLiteral("kolmarx-vstupny-danovy-doklad-par20.png"))));

  f.PopupOds->findChild<QAction*>(QStringLiteral("mniOds2"))->trigger();
  f.PopupOds->hide();
  EXPECT_EQ(f.Polozka.State(), TDataSetState::Edit);
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("odsek")).AsString(), QStringLiteral("2"));
  EXPECT_EQ(f.DBOdsek->text(), QStringLiteral("2"));
  EXPECT_EQ(f.focusWidget(), f.DBOdsek);
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(QStringLiteral("SELECT odsek FROM ksz.danove_doklady_polozka WHERE cislo_subjektu = :d"), nDoklad),
            QStringLiteral("2"));
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("1|VST|006|2026|N|100.00|20.00|0.00|2026-06-02"));

  t.s.owner.Exec(QStringLiteral("UPDATE ksz.danove_doklady_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nDoklad}});
  ASSERT_TRUE(f.FRetrieve(nDoklad));
  t.s.prompter.aMessages.clear();
  f.PopupOds->findChild<QAction*>(QStringLiteral("mniOds3"))->trigger();
  EXPECT_EQ(f.Polozka.State(), TDataSetState::Browse);
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("odsek")).AsString(), QStringLiteral("2"));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("riadky dokladu sa nedajú opravovať"))) << t.s.Messages().toStdString();

  TUCT_VysDanForm vystup;
  EXPECT_EQ(vystup.DBOdsek, nullptr);
  EXPECT_EQ(vystup.findChild<QAction*>(QStringLiteral("btnOdsek")), nullptr);
}

// What a line costs that a user adds to a saved document and saves through its form,
// as the session's connection counts it: trips/statements/statements without the
// savepoint guards, from the new line's start (its closed-period guard and number)
// to its save with its VAT record and the header's VAT (moved by the line's record, the first
// record's date taken from the closed-period check; the VAT records' folder locked and
// its next code read in the save's first trip, the year's closing row read with the
// document's lock, the record's number reserved with the document's code check, the
// document's new version read with the line's check); a trip
// or a statement more fails here with the trace of what went. The session's second
// save of the class (the document's second line) costs the same: what it reads in its
// transaction is asked ahead as its first save asked it.
TEST(UCT_VstDanForm, LineAddedAndSavedThroughTheFormCosts) {
  TVatClient t;
  const int nDoklad = t.Doklad(true, QDate(2026, 6, 10), {{"100"}});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  for (const char* sRiadok : {"50", "25"}) {
    QStringList aStopa;
    EXPECT_EQ(CenaRiadku(t, sRiadok, aStopa), QStringLiteral("4/17/17"))
        << sRiadok << "\n" << aStopa.join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("1|VST|006|2026|N|100.00|20.00|20.00|2026-06-10;"
                                                      "2|VST|006|2026|N|50.00|10.00|10.00|2026-06-10;"
                                                      "3|VST|006|2026|N|25.00|5.00|5.00|2026-06-10"));
  EXPECT_EQ(t.Text(sSuma, nDoklad), QStringLiteral("35.00"));
}

// What a new document's first line costs through its form, in a session that saved
// an output VAT document before (the session's user and classes are read): the
// document's folder, locked for the first time in the session, is read with its mask
// and highest code in the save's first trip, with the VAT records' folder (the new
// VAT record's columns came with the new document's reset); the header's VAT and the first record's date are the
// line's record's, read from nowhere; the register row travels with the line's
// writes; the year's and global parameters and the VAT code's lines the new document's
// line needs go in the first trip too, and nothing of the new document's line is
// checked on the server: its writes, the header and the line's read-back go with the
// commit in the second. A trip or a statement more fails here with the trace.
TEST(UCT_VstDanForm, NewDocumentsFirstLineSendsTheDocumentsCreationWithTheLine) {
  TVatClient t;
  ASSERT_GT(t.Doklad(false, QDate(2026, 6, 9), {{"40"}}), 0) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.NovyDoklad(true, QDate(2026, 6, 10))) << t.s.Messages().toStdString();
  auto& f = t.Form();
  QStringList aStopa;
  EXPECT_EQ(CenaRiadku(t, "25", aStopa), QStringLiteral("2/17/17")) << aStopa.join(QLatin1Char('\n')).toStdString();
  const int nDoklad = f.nCislo_subjektu;
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("1|VST|006|2026|N|25.00|5.00|5.00|2026-06-10"));
  EXPECT_EQ(t.Text(sSuma, nDoklad), QStringLiteral("5.00"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), nDoklad),
            f.Hlavicka.FieldByName(QStringLiteral("refer")).AsString());
  // The first code of the folder, and the VAT records' codes one after another.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 40")), QStringLiteral("1"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(s.refer, ',' ORDER BY s.cislo_subjektu) FROM ksz.suma_dph d "
                                  "JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu")),
            t.Text(QStringLiteral("SELECT string_agg(s.refer, ',' ORDER BY s.cislo_subjektu) FROM ksz.subjekty s "
                                  "WHERE s.zlozka = (SELECT zlozka FROM ksz.subjekty x JOIN ksz.suma_dph d "
                                  "ON d.cislo_subjektu = x.cislo_subjektu LIMIT 1)")));
}

// The VAT records of lines saved one by one in two documents in turn and of a line
// changed (its record replaced) each take the next code of the VAT records' folder:
// the code a line's save reads with the folder's lock in its first trip outlives the
// document's own register write, and a record's own insert or deletion in the folder
// makes the next save read it anew.
TEST(UCT_VstDanForm, VatRecordsTakeTheFoldersNextCodesInTurn) {
  TVatClient t;
  const int nPrvy = t.Doklad(true, QDate(2026, 6, 10), {{"100"}, {"50"}});
  ASSERT_GT(nPrvy, 0) << t.s.Messages().toStdString();
  const int nDruhy = t.Doklad(true, QDate(2026, 6, 11), {{"30"}});
  ASSERT_GT(nDruhy, 0) << t.s.Messages().toStdString();
  auto& f = t.Form();
  ASSERT_TRUE(f.FRetrieve(nPrvy)) << t.s.Messages().toStdString();
  ASSERT_TRUE(NovyRiadok(t, "25")) << t.s.Messages().toStdString();
  ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("riadok"), 1));
  f.Polozka.Edit();
  f.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(110));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  ASSERT_TRUE(f.FRetrieve(nDruhy)) << t.s.Messages().toStdString();
  ASSERT_TRUE(NovyRiadok(t, "40")) << t.s.Messages().toStdString();

  // The first line's first record went; the others, in the order they were written.
  const QStringList aKody =
      t.s.owner
          .Value(QStringLiteral("SELECT string_agg(s.refer || ':' || d.prv_riadok || ':' || d.zaklad::numeric(19,2), ',' "
                                "ORDER BY s.cislo_subjektu) FROM ksz.suma_dph d "
                                "JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu"))
          .toString()
          .split(QLatin1Char(','));
  ASSERT_EQ(aKody.size(), 5) << aKody.join(QLatin1Char(',')).toStdString();
  const auto cislo = [](const QString& s) {
    const QString sKod = s.section(QLatin1Char(':'), 0, 0);
    qsizetype i = sKod.size();
    while (i > 0 && sKod[i - 1].isDigit())
      --i;
    return sKod.mid(i).toLongLong();
  };
  const QStringList aRiadky = {QStringLiteral("2:50.00"), QStringLiteral("1:30.00"), QStringLiteral("3:25.00"),
                               QStringLiteral("1:110.00"), QStringLiteral("2:40.00")};
  for (qsizetype i = 0; i < aKody.size(); ++i) {
    SCOPED_TRACE(aKody.join(QLatin1Char(',')).toStdString());
    EXPECT_EQ(aKody[i].section(QLatin1Char(':'), 1), aRiadky[i]);
    if (i > 0) {
      EXPECT_EQ(cislo(aKody[i]), cislo(aKody[i - 1]) + 1);
    }
  }
}

// An input and an output VAT document typed as a user types them, each editor left
// by Tab or by Enter: the new line takes the typed date as the exchange rate's date
// and the header's text as its own, the typed code's code is the line's; the save
// writes the line's VAT, its VAT record in the date's period and the header's VAT.
// Both ways give the same document.
TEST(UCT_VstDanForm, TypedWithTabOrWithEnterAlike) {
  const struct {
    bool bVstup;
    const char* sKod;
    const char* sDoklad;
  } aPripady[] = {
      {true, "920", "1|VST|006|2026|N|100.00|20.00|20.00|2026-06-10|20.00|2026-06-10|Nakup sluzieb"},
      {false, "921", "1|VYS|006|2026|N|100.00|20.00|20.00|2026-06-10|20.00|2026-06-10|Nakup sluzieb"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.bVstup ? "input" : "output");
    const QString sDoklad = TKlavesnica::RovnakoTabAjEnter([&c](TKlavesnica::TOdchod odchod, QString& sVysledok) {
      TVatClient t;
      std::unique_ptr<TUCT_VstDanForm> p = c.bVstup ? std::make_unique<TUCT_VstDanForm>() : std::make_unique<TUCT_VysDanForm>();
      TUCT_VstDanForm& f = *p;
      ASSERT_TRUE(f.FReset(c.bVstup ? TVatClient::nZlozkaVst : TVatClient::nZlozkaVys)) << t.s.Messages().toStdString();
      f.resize(1200, 760);
      ASSERT_TRUE(TKlavesnica::Zobraz(f));
      TKlavesnica::Napis(f.DBDatum, QStringLiteral("10.6."), odchod);
      TKlavesnica::Napis(f.DBNazov, QStringLiteral("Nakup sluzieb"), odchod);
      TKlavesnica::Napis(f.DBParznak, QStringLiteral("2026005"), odchod);
      TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
      ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
      EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("datum_kurzu")).AsDate(), QDate(2026, 6, 10));
      EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("text_r")).AsString(), QStringLiteral("Nakup sluzieb"));
      TKlavesnica::Napis(f.DBSadzba_refer, QString::fromLatin1(c.sKod), odchod);
      EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("sadzba")).AsInteger(), c.bVstup ? t.nKodVst : t.nKodVys);
      if (f.DBOdsek)
        TKlavesnica::Napis(f.DBOdsek, QStringLiteral("1"), odchod);
      TKlavesnica::Napis(f.DBSuma_r, QStringLiteral("100"), odchod);
      TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
      ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
      sVysledok = t.Text(sZaznamy, f.nCislo_subjektu) + QLatin1Char('|') + t.Text(sSuma, f.nCislo_subjektu) +
                  QLatin1Char('|') +
                  t.Text(QStringLiteral("SELECT concat_ws('|', h.datum_kurzu, p.text_r) FROM ksz.danove_doklady_hlavicka h "
                                        "JOIN ksz.danove_doklady_polozka p USING (cislo_subjektu) WHERE h.cislo_subjektu = :d"),
                         f.nCislo_subjektu);
    });
    EXPECT_EQ(sDoklad, QString::fromUtf8(c.sDoklad));
  }
}

// A VAT code typed into three lines of a document by keys: the session reads the
// code list for the first line only (the trips of each typed code are counted on the
// session's connection: the first line's 2, the search and the code's own read, the
// relation and its folders having been read as the window opened; then none: the
// code, the catalogue and the year's parameters its exit reads come from what the
// session keeps, checked once for the document); a fourth line picks the code from
// its list (the session's first pick: its own trip and the list, the window's class,
// menus, layout and place read as the form opened), and the four lines are saved
// with the code and its rate. Another session then renames the code and lowers its rate:
// the next document of the first session finds the code by its new name and its
// line takes the new rate.
TEST(UCT_VstDanForm, TypedCodesAreReadOncePerSessionAndAChangeIsSeenAtTheNextDocument) {
  TVatClient t;
  TSYS_Connection& c = t.s.module.SQLConnect;
  TUCT_VstDanForm f;
  f.resize(1200, 760);
  const auto fDoklad = [&] {
    ASSERT_TRUE(f.FReset(TVatClient::nZlozkaVst)) << t.s.Messages().toStdString();
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Napis(f.DBDatum, QStringLiteral("10.6."), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBNazov, QStringLiteral("Nakup sluzieb"), TKlavesnica::TOdchod::Tab);
  };
  // The trips of the code typed (or picked from its list) into a new line, the line's
  // other editors typed after it.
  const auto fRiadok = [&](const char* sKod, const char* sSuma, bool bVyber = false) {
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
    const TTripyKlaves kod = TTripyKlaves::Zmeraj(c, [&] {
      if (bVyber)
        EXPECT_EQ(VyberZoZoznamu(f.DBSadzba_refer, QString::fromLatin1(sKod)), QString());
      else
        TKlavesnica::Napis(f.DBSadzba_refer, QString::fromLatin1(sKod), TKlavesnica::TOdchod::Tab);
    });
    EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("sadzba")).AsInteger(), t.nKodVst) << sKod << kod.Stopa();
    TKlavesnica::Napis(f.DBOdsek, QStringLiteral("1"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBSuma_r, QString::fromLatin1(sSuma), TKlavesnica::TOdchod::Tab);
    return kod;
  };
  fDoklad();
  const struct {
    const char* sSuma;
    int nTrips;
    bool bVyber;
  } aRiadky[] = {{"100", 2, false}, {"50", 0, false}, {"25", 0, false}, {"10", 2, true}};
  for (const auto& r : aRiadky) {
    const TTripyKlaves kod = fRiadok("920", r.sSuma, r.bVyber);
    EXPECT_EQ(kod.nTrips, r.nTrips) << r.sSuma << "\n" << kod.Stopa();
  }
  TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, f.nCislo_subjektu), QStringLiteral("1|VST|006|2026|N|100.00|20.00|20.00|2026-06-10;"
                                                                "2|VST|006|2026|N|50.00|10.00|10.00|2026-06-10;"
                                                                "3|VST|006|2026|N|25.00|5.00|5.00|2026-06-10;"
                                                                "4|VST|006|2026|N|10.00|2.00|2.00|2026-06-10"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT string_agg(sadzba::text, ',' ORDER BY riadok) FROM ksz.danove_doklady_polozka "
                                  "WHERE cislo_subjektu = :d"),
                   f.nCislo_subjektu),
            QStringLiteral("%1,%1,%1,%1").arg(t.nKodVst));

  t.s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET refer = '930' WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), t.nKodVst}});
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.kody_dph_polozka SET sadzba = 10 WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), t.nKodVst}});
  fDoklad();
  EXPECT_GT(fRiadok("930", "100").nTrips, 0);
  TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, f.nCislo_subjektu), QStringLiteral("1|VST|006|2026|N|100.00|10.00|10.00|2026-06-10"));
}

// The look-up windows a document window's editors open have their class's menus,
// layout and place read as the window opens, with its own trips, so that the session's
// first pick of a VAT code costs its own trip and the list's. The window shows the
// layout and the place stored by a user (another session), not the design's; when
// another session stores another layout, the next document's pick shows that one.
TEST(UCT_VstDanForm, FirstPickShowsTheStoredLayoutReadAsTheWindowOpened) {
  TVatClient t;
  TSYS_Connection& c = t.s.module.SQLConnect;
  const int nTrieda = t.s.owner.Value(QStringLiteral("SELECT trieda FROM ksz.zlozky WHERE cislo_zlozky = 26")).toInt();
  ASSERT_GT(nTrieda, 0);
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.prehlad_konfig (trieda, atribut, poradie, sirka, zobrazit) "
                                "VALUES (:t, 'refer', 1, 211, 'A'), (:t, 'nazov', 2, 300, 'A')"),
                 {{QStringLiteral("t"), nTrieda}});
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.zlozky_konfig (cislo_zlozky, g_top, g_left, g_width, g_height) "
                                "VALUES (26, 50, 60, 700, 400)"));
  const TSYS_PickSubjekt predtym = SYS_PickSubjekt();
  SYS_PickSubjekt() = SYS_HladajSubjekt;
  const auto obnov = qScopeGuard([&] { SYS_PickSubjekt() = predtym; });
  TUCT_VstDanForm f;
  f.resize(1200, 760);
  // Code 920 picked by keys into a new line of a new document; what the window showed
  // as it opened: its place and the width of its code column.
  struct TUkazane {
    QRect miesto;
    int nSirka = 0;
    TTripyKlaves tripy;
  };
  const auto fVyber = [&] {
    TUkazane u;
    EXPECT_TRUE(f.FReset(TVatClient::nZlozkaVst)) << t.s.Messages().toStdString();
    EXPECT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Napis(f.DBDatum, QStringLiteral("10.6."), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
    OnModalWindow([&](QWidget* pModal) {
      auto* p = qobject_cast<TSYS_HladajForm*>(pModal);
      if (!p) {
        ADD_FAILURE() << "no look-up window";
        pModal->close();
        return;
      }
      u.miesto = QRect(p->pos(), p->size());
      for (const TGridColumnLayout& l : p->GetFormGrid()->DevGrid->Layout().aColumns)
        if (l.sField == QStringLiteral("refer"))
          u.nSirka = l.nWidth;
      TSYS_Grid* g = p->GetFormGrid()->DevGrid;
      const TSYS_DataSet& ds = p->GetFormGrid()->Hlavicka;
      const int nRefer = ds.FieldByName(QStringLiteral("refer")).Index();
      for (int i = 0; i < ds.RecordCount() && ds.RowText(g->CurrentDataSetRow(), nRefer) != QStringLiteral("920"); ++i)
        QTest::keyClick(&g->View(), Qt::Key_Down);
      QTest::keyClick(&g->View(), Qt::Key_Return);
      if (p->isVisible()) {
        ADD_FAILURE() << "the look-up window stayed open";
        p->close();
      }
    });
    u.tripy = TTripyKlaves::Zmeraj(c, [&] {
      QTest::keyClick(f.DBSadzba_refer, Qt::Key_Return, Qt::ControlModifier);
      QApplication::processEvents();
    });
    EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("sadzba")).AsInteger(), t.nKodVst) << u.tripy.Stopa();
    f.Polozka.Cancel();
    f.Hlavicka.Cancel();
    return u;
  };
  const auto fCitaOkno = [](const TTripyKlaves& k) {
    return !k.aStopa.filter(QRegularExpression(QStringLiteral("prehlad_konfig|zlozky_konfig|ksz\\.funkcie"))).isEmpty();
  };

  const TUkazane prvy = fVyber();
  EXPECT_EQ(prvy.nSirka, 211);
  EXPECT_EQ(prvy.miesto, QRect(60, 50, 700, 400));
  EXPECT_FALSE(fCitaOkno(prvy.tripy)) << prvy.tripy.Stopa();
  // Its own trip, the list's, and the stored parameters' check of the record's first
  // look-up: none of the window's.
  EXPECT_EQ(prvy.tripy.nTrips, 3) << prvy.tripy.Stopa();

  t.s.owner.Exec(QStringLiteral("UPDATE ksz.prehlad_konfig SET sirka = 233 WHERE trieda = :t AND atribut = 'refer'"),
                 {{QStringLiteral("t"), nTrieda}});
  const TUkazane druhy = fVyber();
  EXPECT_EQ(druhy.nSirka, 233) << druhy.tripy.Stopa();
  EXPECT_TRUE(fCitaOkno(druhy.tripy)) << druhy.tripy.Stopa();
  EXPECT_EQ(t.s.Messages(), QString());
}

// The period shown beside a document is its first VAT record's: month and year, closed
// once the year's open period is later, "DODATOČNÉ" for a corrective record, which is
// never closed. After a line's save the window shows it from the same read of the
// first record that the closed-period check of the header makes (one statement after
// the commit reads that record), and still shows it right.
TEST(UCT_VstDanForm, PeriodShownIsTheFirstRecordsAndALinesSaveReadsThatRecordOnce) {
  TVatClient t;
  const int nDoklad = t.Doklad(true, QDate(2026, 6, 10), {{"100"}});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  const QString sJun = GetNazovMesiaca(6) + QStringLiteral(" 2026");
  struct TPripad {
    const char* sOtvorene;
    const char* sOpravne;
    const char* sUzavrete;
    const char* sDodatocne;
  };
  for (const TPripad& p : {TPripad{"006", "N", "", ""}, TPripad{"007", "N", "( uzavreté )", ""},
                           TPripad{"007", "A", "", "DODATOČNÉ"}}) {
    SCOPED_TRACE(std::string(p.sOtvorene) + " " + p.sOpravne);
    t.Obdobie("A", p.sOtvorene);
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.suma_dph SET opravne = :o WHERE prv_doklad = :d"),
                   {{QStringLiteral("o"), QString::fromLatin1(p.sOpravne)}, {QStringLiteral("d"), nDoklad}});
    TUCT_VstDanForm f;
    ASSERT_TRUE(f.FRetrieve(nDoklad)) << t.s.Messages().toStdString();
    f.show();
    EXPECT_EQ(f.lblDan->text(), QStringLiteral("Daň. obd.:"));
    EXPECT_EQ(f.lblObdobie->text(), sJun);
    EXPECT_EQ(f.lblUzavrete->text(), QString::fromUtf8(p.sUzavrete));
    EXPECT_EQ(f.lblDodatocne->text(), QString::fromUtf8(p.sDodatocne));
  }

  t.Obdobie("A", "006");
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.suma_dph SET opravne = 'N' WHERE prv_doklad = :d"),
                 {{QStringLiteral("d"), nDoklad}});
  TUCT_VstDanForm f;
  ASSERT_TRUE(f.FRetrieve(nDoklad)) << t.s.Messages().toStdString();
  f.show();
  bool bOk = false;
  const TTripyKlaves ulozenie = TTripyKlaves::Zmeraj(t.s.module.SQLConnect, [&] {
    ASSERT_TRUE(f.FResetPolozka());
    f.Polozka.FieldByName(QStringLiteral("sadzba")).SetAsInteger(t.nKodVst);
    f.Polozka.FieldByName(QStringLiteral("odsek")).SetAsString(QStringLiteral("1"));
    f.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(50));
    f.Polozka.FieldByName(QStringLiteral("kontacia")).SetAsInteger(t.nKontacia);
    bOk = f.FUpdate(true);
  });
  ASSERT_TRUE(bOk) << t.s.Messages().toStdString();
  qsizetype nCommit = -1;
  for (qsizetype i = 0; i < ulozenie.aStopa.size(); ++i)
    if (ulozenie.aStopa[i].endsWith(QStringLiteral(" COMMIT")))
      nCommit = i;
  ASSERT_GE(nCommit, 0) << ulozenie.Stopa();
  qsizetype nCitani = 0;
  for (qsizetype i = nCommit + 1; i < ulozenie.aStopa.size(); ++i)
    nCitani += ulozenie.aStopa[i].contains(QStringLiteral("kolmar_mesiac")) ||
                       ulozenie.aStopa[i].contains(QStringLiteral("FROM ksz.suma_dph WHERE prv_doklad"))
                   ? 1
                   : 0;
  EXPECT_EQ(nCitani, 1) << ulozenie.Stopa();
  EXPECT_EQ(f.lblObdobie->text(), sJun);
  EXPECT_TRUE(f.lblUzavrete->text().isEmpty()) << f.lblUzavrete->text().toStdString();
  EXPECT_EQ(t.Text(sZaznamy, nDoklad), QStringLiteral("1|VST|006|2026|N|100.00|20.00|20.00|2026-06-10;"
                                                      "2|VST|006|2026|N|50.00|10.00|10.00|2026-06-10"));
}

// Manual VAT switched on or off by another session is what the next line's save of
// the shown form follows: the split is asked (and the typed VAT taken) exactly while
// the switch is on.
TEST(UCT_VstDanForm, ManualVatSwitchedByAnotherSessionIsFollowedByTheNextLinesSave) {
  TVatClient t;
  TUCT_VstDanForm f;
  f.show();
  const int n = TSYS_DokladUctForm::PoziciaRucneDPH(f.objectName());
  ASSERT_GT(n, 0);
  const auto prepni = [&](bool bZapnute) {
    QString s = QString(20, QLatin1Char('0'));
    s[n - 1] = bZapnute ? QLatin1Char('1') : QLatin1Char('0');
    t.s.owner.Exec(QStringLiteral("UPDATE ksz.global_param SET param_value = :v WHERE param_name = 'dph_rucne'"),
                   {{QStringLiteral("v"), s}});
  };
  prepni(false);
  ASSERT_TRUE(f.FReset(TVatClient::nZlozkaVst));
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Samozdanenie"));
  f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 6, 10));
  struct TRiadok {
    bool bRucne;
    const char* sSuma;
    const char* sZaznam;
  };
  for (const TRiadok& r : {TRiadok{false, "100", "1|VST|006|2026|N|100.00|20.00|20.00|2026-06-10"},
                           TRiadok{true, "50", "2|VST|006|2026|N|51.00|9.00|9.00|2026-06-10"},
                           TRiadok{false, "25", "3|VST|006|2026|N|25.00|5.00|5.00|2026-06-10"}}) {
    SCOPED_TRACE(r.sSuma);
    prepni(r.bRucne);
    ASSERT_TRUE(f.FResetPolozka());
    f.Polozka.FieldByName(QStringLiteral("sadzba")).SetAsInteger(t.nKodVst);
    f.Polozka.FieldByName(QStringLiteral("odsek")).SetAsString(QStringLiteral("1"));
    f.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
    bool bDialog = false;
    QTimer::singleShot(0, qApp, [&bDialog] {
      if (auto* p = qobject_cast<TUCT_DPHRucneForm*>(QApplication::activeModalWidget())) {
        bDialog = true;
        p->tblParam.FieldByName(QStringLiteral("SUMA_DPH")).SetAsCurrency(Currency(9));
        p->btnOK->click();
      }
    });
    ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(bDialog, r.bRucne);
    EXPECT_TRUE(t.Text(sZaznamy, f.nCislo_subjektu).endsWith(QString::fromLatin1(r.sZaznam)))
        << t.Text(sZaznamy, f.nCislo_subjektu).toStdString();
  }
}
