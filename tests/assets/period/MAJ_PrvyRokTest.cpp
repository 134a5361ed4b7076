/*
 * Takes a firm without a previous year through its first asset month, using the dialogs a clerk
 * uses and checking the outcome with SQL. The fixture creates the database, fixes the date and
 * enters the department, movement kinds and posting rules. The test then saves a card, closes
 * January and changes the price. Each stage builds on the one before: the closing needs the card,
 * and the movement needs the card's number.
 */
#include "assets/MajetokKlient.h"
#include "assets/NapisPolia.h"
#include "assets/cards/MAJ_KartyForm.h"
#include "assets/cards/MAJ_KartyPrehlad.h"
#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/movements/FNC_MajPohybyForm.h"
#include "assets/period/FNC_MajSpracovanieForm.h"

#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A double-entry firm the program has just created with 2026 as its first year: no
// closing row of 2025 exists. Its clerk has set up what an asset needs: department
// 01 of 16.7 % without classification, the acquisition kind "02", the automatic
// depreciation "10" and the price change "06", each with a rule for the department,
// unit U1 with activity O1.
struct TPrvyRok {
  TClientSession s{TSYS_NovaDatabaza{2026, true, true, false, false, false, S("Nová firma s.r.o.")}};
  int nOdbor = 0;
  TPrvyRok() {
    // With the date fixed to the end of January 2026, the result does not depend on the day the
    // test runs.
    SYS_Global->SetCurDate(QDate(2026, 1, 31));
    // The department comes first because Pravidlo reads nOdbor for each rule created further down.
    nOdbor = s.NovyZaznam(503, 503, {{S("refer"), S("01")}, {S("nazov"), S("Výroba")}, {S("sadzba"), S("16.7")},
                                     {S("doba"), 6}, {S("prepojenie"), S("X")}});
    const int nU1 = Zaznam(3, "U1"), nO1 = Zaznam(4, "O1");
    s.owner.Exec(S("INSERT INTO ksz.utvary_polozka (cislo_subjektu, riadok, okruh) VALUES (:u, 1, :o)"),
                 {{S("u"), nU1}, {S("o"), nO1}});
    // Each tuple holds code, type, item, debit account and credit account; "10", for instance,
    // debits 551100 and credits 082100. Only the first element spells out std::tuple, and the
    // braced ones take their type from it.
    for (const auto& [sRefer, sTyp, sPolozka, sMd, sDal] :
         {std::tuple{"02", "01", "01", "022100", "321100"}, {"10", "10", "05", "551100", "082100"},
          {"06", "06", "04", "022100", "321100"}})
      Pravidlo(s.NovyZaznam(504, 504, {{S("refer"), S(sRefer)}, {S("nazov"), S("Pohyb ") + S(sRefer)},
                                       {S("typ"), S(sTyp)}, {S("uctovny"), S("A")}, {S("polozka1"), S(sPolozka)}}),
               s.Ucet(S(sMd), 2026), s.Ucet(S(sDal), 2026));
  }
  // Inserts a bare register row for 2026 with the code serving as its name too, and returns the
  // key the database generated. Zaznam(3, "U1") thus gives the number that the unit's activity row
  // refers to.
  int Zaznam(int nZlozka, const char* sRefer) {
    return s.owner
        .Value(S("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
                 "VALUES (:z, 2026, :r, :r, localtimestamp, localtimestamp, 0, 0) RETURNING cislo_subjektu"),
               {{S("z"), nZlozka}, {S("r"), S(sRefer)}})
        .toInt();
  }
  // The assertion sits in a void function because ASSERT macros return without a value, which a
  // constructor does not allow. A failure leaves only this function, so the constructor carries on
  // with the next kind.
  void Pravidlo(int nPohyb, int nMd, int nDal) {
    ASSERT_GT(s.NovyZaznam(505, 505, {{S("maj_pohyb"), nPohyb}, {S("maj_odbor"), nOdbor}, {S("pol1_md"), nMd},
                                      {S("pol1_dal"), nDal}}),
              0)
        << s.Messages().toStdString();
  }
  QString Text(const char* sSql) { return s.owner.Value(S(sSql)).toString(); }
};

} // namespace

// The new firm's first month: the card typed into its form, January's depreciation
// computed and the month closed, then a price change typed into the movement's
// dialog; nothing is refused for a previous asset year, which the firm never had.
TEST(MAJ_PrvyRok, FirstMonthAndAMovementOfANewFirm) {
  TPrvyRok t;
  // The aggregate covers the whole table, so a row for 2025 would appear as a second pair and fail
  // here, before the rest runs without its precondition.
  ASSERT_EQ(t.Text("SELECT string_agg(rok || ':' || majetok, ',') FROM ksz.uzavierky"), S("2026:N"));

  std::unique_ptr<TSYS_SubjektForm> f;
  ASSERT_TRUE(CreateTriedaForm(TMAJ_KartyZaznam::nTrieda, f)) << t.s.Messages().toStdString();
  ASSERT_TRUE(f->FReset(TMAJ_KartyZaznam::nZlozka)) << t.s.Messages().toStdString();
  f->resize(1000, 560);
  ASSERT_TRUE(TKlavesnica::Zobraz(*f));
  // Tab leaves each field after typing, as a clerk would, so whatever the form does on leaving a
  // field happens before the next one is filled.
  NapisPolia(*f,
             {{"nazov", "Sústruh"}, {"refer", "DM0001"}, {"DBodbor_refer", "01"}, {"DBpoh_zar_refer", "02"},
              {"DButvar_refer", "U1"}, {"DBokruh_refer", "O1"}, {"DBd_skupina_refer", "2"},
              {"d_sposob", "R - rovnomerný"}, {"d_vst_cena", "10000"}, {"u_sposob", "S - sadzbou"}},
             TKlavesnica::TOdchod::Tab);
  TKlavesnica::Skratka(f.get(), Qt::Key_U, Qt::AltModifier);
  // Browse state shows that Alt+U ended the editing; a refused save would leave the form in
  // another state, and the messages then tell why.
  ASSERT_EQ(f->Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  // The number is taken while the form still exists, since the form is destroyed below and the
  // movement needs it as its marked card.
  const int nKarta = f->Zaznam().nCislo_subjektu;
  f->FCancel(false);
  f.reset();

  const QString sMesiac = TMajetokKlient::Funkcia(t.s, 508, TMAJ_KartyPrehlad::nFunkciaMesacneSpracovanie, {},
                                                  [](TFNC_ParamForm& d) {
                                                    // The cast is to a reference, so a different dialog
                                                    // throws std::bad_cast instead of being clicked by
                                                    // mistake.
                                                    dynamic_cast<TFNC_MajSpracovanieForm&>(d).chkUzavierka->click();
                                                  });
  EXPECT_FALSE(sMesiac.contains(S("nie je povolené"))) << sMesiac.toStdString();
  // Closing moves the asset month from 1 to 2, and the new month starts with its accounting
  // depreciation not computed.
  EXPECT_EQ(t.Text("SELECT concat_ws('|', majetok_mesiac, uctovny_odpis) FROM ksz.lokal_param WHERE rok = 2026"),
            S("2|N"))
      << sMesiac.toStdString();
  // 10000 at 16.7 % is 1670 a year, or 139.17 a month, and the expected amount is that rounded to
  // a tenth. The query needs no condition because the firm has a single card.
  EXPECT_EQ(t.Text("SELECT concat_ws('|', u_od11::numeric(19,2), u_opravky::numeric(19,2)) FROM ksz.maj_karty"),
            S("139.20|139.20"));

  // An ASSERT inside the lambda leaves only the lambda, and a function refused beforehand may
  // never call it. The flag proves that the dialog was really shown.
  bool bDialog = false;
  const QString sPohyb =
      TMajetokKlient::Funkcia(t.s, 508, TMAJ_KartyPrehlad::nFunkciaPohyb, {nKarta}, [&](TFNC_ParamForm& d) {
        auto& p = dynamic_cast<TFNC_MajPohybyForm&>(d);
        ASSERT_TRUE(TKlavesnica::Zobraz(p));
        bDialog = true;
        // Leaving the kind field with "06" must bring up the page ZmenaOc, so the kind is entered
        // before the amount that is typed there.
        TKlavesnica::Napis(p.DBMaj_pohyb_refer, S("06"), TKlavesnica::TOdchod::Tab);
        ASSERT_EQ(p.Strana(), S("ZmenaOc"));
        TKlavesnica::Napis(p.edtDZmena, S("500"), TKlavesnica::TOdchod::Tab);
        p.btnOKClick();
        p.hide();
      });
  EXPECT_TRUE(bDialog) << sPohyb.toStdString();
  EXPECT_TRUE(sPohyb.endsWith(S("Vytvorenie pohybu bolo úspešne vykonané !"))) << sPohyb.toStdString();
  // Only edtDZmena is filled with 500, yet both the tax and the accounting price must rise from
  // 10000 to 10500.
  EXPECT_EQ(t.Text("SELECT concat_ws('|', d_vst_cena::numeric(19,2), u_vst_cena::numeric(19,2)) FROM ksz.maj_karty"),
            S("10500.00|10500.00"));
}
