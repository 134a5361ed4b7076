#include "assets/KartyKlient.h"
#include "assets/NapisPolia.h"
#include "assets/cards/MAJ_KartyForm.h"
#include "assets/depreciation/MAJ_NahrOdpisyForm.h"

#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TOdchod = TKlavesnica::TOdchod;

QString S(const char* s) { return QString::fromUtf8(s); }

// Runs fHandle on the window of earlier years once the save has shown it; fHandle
// closes it.
void NaOknePredchadzajucich(std::function<void(TMAJ_NahrOdpisyForm*)> fHandle, int nPokusov = 500) {
  QTimer::singleShot(10, qApp, [fHandle, nPokusov] {
    if (auto* p = dynamic_cast<TMAJ_NahrOdpisyForm*>(QApplication::activeModalWidget()))
      fHandle(p);
    else if (nPokusov > 0)
      NaOknePredchadzajucich(fHandle, nPokusov - 1);
    else
      ADD_FAILURE() << "no window of earlier years";
  });
}

} // namespace

// The clerk types a new card of the current month: the inclusion kind dates it on the
// month's first day, the group brings its period, the tax price the accounting price,
// the accounting method the department's rate and life; saved, the card is
// depreciated for the month and its machine made.
TEST(MAJ_KartyForm, NewCardTypedInTheForm) {
  const QString sVysledok = TKlavesnica::RovnakoTabAjEnter([](TOdchod o, QString& sVysledok) {
    TKarty t;
    std::unique_ptr<TSYS_SubjektForm> f;
    ASSERT_TRUE(CreateTriedaForm(TMAJ_KartyZaznam::nTrieda, f)) << t.s.Messages().toStdString();
    ASSERT_TRUE(f->FReset(TMAJ_KartyZaznam::nZlozka)) << t.s.Messages().toStdString();
    f->resize(1000, 560);
    ASSERT_TRUE(TKlavesnica::Zobraz(*f));
    NapisPolia(*f,
          {{"nazov", "Sústruh"}, {"refer", "DM0001"}, {"DBodbor_refer", "01"}, {"DBpoh_zar_refer", "02"},
           {"DButvar_refer", "U1"}, {"DBokruh_refer", "O1"}, {"cislo_stroja", "S-17"}, {"DBd_skupina_refer", "2"},
           {"d_sposob", "R - rovnomerný"}, {"d_vst_cena", "10000"}, {"u_sposob", "S - sadzbou"}},
          o);
    auto* pForm = dynamic_cast<TMAJ_KartyForm*>(f.get());
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->DBDatum_zar->text(), S("01.05.2025"));
    EXPECT_EQ(pForm->DBU_vst_cena->text(), S("10 000,00"));
    EXPECT_EQ(pForm->DBU_sadzba->text(), S("16,7"));
    EXPECT_TRUE(pForm->DBU_sadzba->isEnabled());
    if (o == TOdchod::Tab) {
      EXPECT_TRUE(f->grab().save(QDir::temp().filePath(S("kolmarx-karta-majetku.png"))));
    }
    TKlavesnica::Skratka(f.get(), Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f->Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
    sVysledok = t.Karta(f->Zaznam().nCislo_subjektu) + S(" ") + t.Zaznamy();
    f->FCancel(false);
  });
  EXPECT_EQ(sVysledok, S("139.20|139.20|139.20|9860.80|S-17:A 02:10000.00 10:139.20"));
}

// A card taken over with its history (kind "01") included in 2023 asks for the
// depreciation of 2023 and 2024 before it is saved; the rows are saved with it.
TEST(MAJ_KartyForm, TakenOverCardAsksForItsEarlierYears) {
  TKarty t;
  const int nPrevzatie = t.Pohyb("01", "01", "01");
  t.Pravidlo(nPrevzatie, t.s.Ucet(S("022200"), 2020), t.s.Ucet(S("491100"), 2020));
  std::unique_ptr<TSYS_SubjektForm> f;
  ASSERT_TRUE(CreateTriedaForm(TMAJ_KartyZaznam::nTrieda, f));
  ASSERT_TRUE(f->FReset(TMAJ_KartyZaznam::nZlozka));
  ASSERT_TRUE(TKlavesnica::Zobraz(*f));
  const TOdchod o = TOdchod::Tab;
  NapisPolia(*f,
        {{"nazov", "Lis"}, {"refer", "DM0009"}, {"DBodbor_refer", "01"}, {"DBpoh_zar_refer", "01"},
         {"datum_zar", "15.03.2023"}, {"DButvar_refer", "U1"}, {"DBokruh_refer", "O1"}, {"DBd_skupina_refer", "2"},
         {"d_sposob", "R - rovnomerný"}, {"d_vst_cena", "12000"}, {"u_sposob", "X - žiadny"}},
        o);
  bool bOkno = false;
  NaOknePredchadzajucich([&](TMAJ_NahrOdpisyForm* pOkno) {
    bOkno = true;
    EXPECT_EQ(pOkno->DBRok_vypoctu->text(), S("2023"));
    TKlavesnica::Napis(pOkno->DBOdpis, S("1666.70"), o);
    TKlavesnica::Skratka(pOkno, Qt::Key_U, Qt::ControlModifier);
    if (pOkno->tblOdpisy.State() == TDataSetState::Browse) {
      EXPECT_TRUE(pOkno->grab().save(QDir::temp().filePath(S("kolmarx-karta-predchadzajuce-roky.png"))));
    }
    pOkno->accept();
  });
  TKlavesnica::Skratka(f.get(), Qt::Key_U, Qt::AltModifier);
  EXPECT_TRUE(bOkno);
  ASSERT_EQ(f->Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(S("SELECT string_agg(concat_ws('|', rok_vypoctu, zaccena::numeric(19,2), odpis::numeric(19,2), "
                     "koncena::numeric(19,2)), ';') FROM ksz.maj_odpisy WHERE karta = :k"),
                   f->Zaznam().nCislo_subjektu),
            S("2023|12000.00|1666.70|10333.30"));
  EXPECT_EQ(t.Text(S("SELECT concat_ws('|', d_rok, u_rok, stroj) FROM ksz.maj_karty")), S("3|3|-1"));
  f->FCancel(false);
}

// Changing a method opens the tax life, the accounting rate and life to typing only
// on a new card; on a card being corrected they stay closed and keep their values.
// The card shows whole pieces, the rate with one decimal and the production code
// with its dots.
TEST(MAJ_KartyForm, MethodsOpenLifeAndRateOnlyOnANewCard) {
  for (const bool bNova : {true, false}) {
    SCOPED_TRACE(bNova ? "new card" : "card corrected");
    TKarty t;
    const int nKod = t.Text(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 501 AND refer = '291020'")).toInt();
    const int nKarta = t.TMajetokKlient::Karta(
        S("DM0050"), 2025,
        {{S("odbor"), QString::number(t.nOdbor)}, {S("kp"), QString::number(nKod)}, {S("kusy"), S("3")},
         {S("datum_zar"), S("DATE '2025-05-01'")}, {S("d_sposob"), S("'R'")}, {S("d_zivotnost"), S("6")},
         {S("u_sposob"), S("'X'")}, {S("u_sadzba"), S("12.5")}, {S("u_zivotnost"), S("8")}});
    std::unique_ptr<TSYS_SubjektForm> f;
    ASSERT_TRUE(CreateTriedaForm(TMAJ_KartyZaznam::nTrieda, f));
    auto* pForm = dynamic_cast<TMAJ_KartyForm*>(f.get());
    ASSERT_NE(pForm, nullptr);
    ASSERT_TRUE(bNova ? f->FReset(TMAJ_KartyZaznam::nZlozka) : f->FRetrieve(nKarta)) << t.s.Messages().toStdString();
    f->resize(1000, 560);
    ASSERT_TRUE(TKlavesnica::Zobraz(*f));
    if (!bNova) {
      EXPECT_EQ(S("%1|%2|%3").arg(pForm->findChild<QWidget*>(S("kusy"))->property("text").toString(),
                                  pForm->DBU_sadzba->text(), pForm->DBKp_refer->text()),
                S("3|12,5|29.10.20"));
      f->Hlavicka.Edit();
    } else {
      NapisPolia(*f, {{"DBodbor_refer", "01"}}, TOdchod::Tab);
    }
    NapisPolia(*f, {{"d_sposob", "O - odpis v mesiacoch"}, {"u_sposob", "S - sadzbou"}}, TOdchod::Tab);
    EXPECT_EQ(pForm->DBD_Zivotnost->isEnabled(), bNova);
    EXPECT_EQ(pForm->DBU_sadzba->isEnabled(), bNova);
    EXPECT_EQ(pForm->DBU_zivotnost->isEnabled(), bNova);
    EXPECT_EQ(pForm->DBU_sadzba->text(), bNova ? S("16,7") : S("12,5"));
    f->FCancel(false);
  }
}
