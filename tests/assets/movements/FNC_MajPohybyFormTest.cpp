#include "assets/movements/FNC_MajPohybyForm.h"
#include "assets/cards/MAJ_KartyPrehlad.h"
#include "PohybyKlient.h"

#include "support/JednoducheUctovnictvo.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_CurrencyEdit.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QDir>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using TOdchod = TKlavesnica::TOdchod;

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// Function 66 for the card as the menu runs it, fDialog typing into its shown dialog
// and pressing OK; the log.
QString Pohyb(TPohyby& t, const std::function<void(TFNC_MajPohybyForm&)>& fDialog) {
  return t.Funkcia(508, TMAJ_KartyPrehlad::nFunkciaPohyb, {t.nKarta}, [&](TFNC_ParamForm& d) {
    auto& f = dynamic_cast<TFNC_MajPohybyForm&>(d);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    fDialog(f);
    f.hide();
  });
}

void Snimka(QWidget& w, const QString& sMeno) {
  EXPECT_TRUE(w.grab().save(QDir::temp().filePath(S("kolmarx-pohyb-%1.png").arg(sMeno))));
}

} // namespace

// The kind typed by its code shows its type's page filled from the card; a tax
// change of 500 typed with the accounting change empty copies it there and raises
// both prices to 10 500.00 and the accounting residual to 8 829.60; "–" then lowers
// both; OK carries the movement out. Tab and Enter alike.
TEST(FNC_MajPohybyForm, PriceChangeTyped) {
  for (const TOdchod odchod : TKlavesnica::Odchody()) {
    SCOPED_TRACE(TKlavesnica::Nazov(odchod));
    TPohyby t;
    const QString sLog = Pohyb(t, [&](TFNC_MajPohybyForm& f) {
      EXPECT_EQ(f.Strana(), S("Empty"));
      EXPECT_EQ(f.tblParams.FieldByName(S("DATUM")).AsDate(), QDate(2025, 5, 31));
      TKlavesnica::Napis(f.DBMaj_pohyb_refer, S("06"), odchod);
      ASSERT_EQ(f.Strana(), S("ZmenaOc"));
      EXPECT_EQ(f.edtSUZost->Value(), C("8329.60"));
      TKlavesnica::Napis(f.edtDZmena, S("500"), odchod);
      EXPECT_EQ(f.edtUZmena->Value(), C("500"));
      EXPECT_EQ(f.edtNDVst->Value(), C("10500"));
      EXPECT_EQ(f.edtNUVst->Value(), C("10500"));
      EXPECT_EQ(f.edtNUZost->Value(), C("8829.60"));
      EXPECT_EQ(f.edtNDZost->Value(), C("9500"));
      ASSERT_TRUE(TKlavesnica::Vyber(f.cmbPlus, S("–"), odchod));
      EXPECT_EQ(f.edtNUVst->Value(), C("9500"));
      EXPECT_EQ(f.edtNDVst->Value(), C("9500"));
      ASSERT_TRUE(TKlavesnica::Vyber(f.cmbPlus, S("+"), odchod));
      Snimka(f, S("zmena-ceny"));
      f.btnOKClick();
    });
    EXPECT_TRUE(sLog.endsWith(S("Vytvorenie pohybu bolo úspešne vykonané !"))) << sLog.toStdString();
    EXPECT_EQ(t.Stlpce("d_vst_cena::numeric(19,2), u_vst_cena::numeric(19,2), u_zost_cena::numeric(19,2)"),
              S("10500.00|10500.00|8829.60"));
    EXPECT_EQ(t.Zapisy(), S("06:500.00:%1:Z").arg(t.nKarta));
  }
}

// The correction: a new monthly depreciation of 150.00 typed gives the difference
// 10.80 and the new column; a rate of 12.5 typed gives the period 8, a period of 7
// the rate 14.3.
TEST(FNC_MajPohybyForm, CorrectionTyped) {
  TPohyby t;
  const QString sLog = Pohyb(t, [&](TFNC_MajPohybyForm& f) {
    TKlavesnica::Napis(f.DBMaj_pohyb_refer, S("11"), TOdchod::Tab);
    ASSERT_EQ(f.Strana(), S("OpravaOdp"));
    QTest::keyClick(f.rbt72_Zmena, Qt::Key_Space);
    f.rbt72_Zmena->click();
    TKlavesnica::Napis(f.edt72_Sadzba, S("12,5"), TOdchod::Tab);
    EXPECT_EQ(f.edt72_Doba->value(), 8);
    TKlavesnica::Napis(f.edt72_Doba, S("7"), TOdchod::Tab);
    EXPECT_EQ(f.edt72_Sadzba->Value(), C("14.3"));
    f.rbt72_Rucna->click();
    TKlavesnica::Napis(f.edt72N_Odpis, S("150"), TOdchod::Tab);
    EXPECT_EQ(f.edt72_Rozdiel->Value(), C("10.80"));
    EXPECT_EQ(f.edt72N_Od11->Value(), C("567.60"));
    EXPECT_EQ(f.edt72N_Opr->Value(), C("1681.20"));
    EXPECT_EQ(f.edt72N_Zost->Value(), C("8318.80"));
    Snimka(f, S("oprava-odpisov"));
    f.btnOKClick();
  });
  EXPECT_TRUE(sLog.endsWith(S("Vytvorenie pohybu bolo úspešne vykonané !"))) << sLog.toStdString();
  EXPECT_EQ(t.Stlpce("u_mesacny::numeric(19,2), u_od11::numeric(19,2), u_opravky::numeric(19,2)"),
            S("150.00|567.60|1681.20"));
}

// The split: 33.33 % of 1 000.00 typed gives 333.30 and 666.70; the kinds offered
// follow the card's state; a date outside the asset month keeps the dialog open.
TEST(FNC_MajPohybyForm, SplitAndChecks) {
  TPohyby t;
  t.s.owner.Exec(S("UPDATE ksz.maj_karty SET u_vst_cena = 1000 WHERE cislo_subjektu = :k"), {{S("k"), t.nKarta}});
  t.Pohyb("04", "04", "01");
  t.Pohyb("09", "09", "01");
  t.Pohyb("05", "05", "01");
  const QString sLog = Pohyb(t, [&](TFNC_MajPohybyForm& f) {
    // A card included in 2024 and in use: no "09" (included this year) and no "05".
    for (const char* s : {"09", "05"}) {
      TKlavesnica::Napis(f.DBMaj_pohyb_refer, S(s), TOdchod::Tab);
      EXPECT_NE(f.tblParams.FieldByName(S("MAJ_POHYB_REFER")).AsString().trimmed(), S(s)) << s;
    }
    TKlavesnica::Napis(f.DBMaj_pohyb_refer, S("04"), TOdchod::Tab);
    ASSERT_EQ(f.Strana(), S("NeuctRoz"));
    TKlavesnica::Napis(f.edtPomer, S("33,33"), TOdchod::Tab);
    EXPECT_EQ(f.edtVstNova->Value(), C("333.30"));
    EXPECT_EQ(f.edtVstStara->Value(), C("666.70"));
    Snimka(f, S("rozdelenie"));
    f.tblParams.Edit();
    f.tblParams.FieldByName(S("DATUM")).SetAsDate(QDate(2025, 4, 30));
    EXPECT_FALSE(f.FBeforeOK());
    f.tblParams.FieldByName(S("DATUM")).SetAsDate(QDate(2025, 5, 30));
    EXPECT_TRUE(f.FBeforeOK());
  });
  EXPECT_TRUE(t.s.Messages().contains(S("Dátum pohybu musí byť z aktuálneho obdobia majetku !")))
      << t.s.Messages().toStdString();
  EXPECT_TRUE(sLog.endsWith(S("Vytvorenie pohybu bolo úspešne vykonané !"))) << sLog.toStdString();
  EXPECT_EQ(t.Text(S("SELECT count(*) FROM ksz.maj_karty")), S("2"));
}

namespace {

// April 2025 of a single-entry client: the card DM0200 of 12 000.00 of method "R"
// and group 2 included in March 2024 with 1 666.70 of tax depreciation claimed, the
// retirement kind "08" a sale, and the expense kind V01 valid in 2025.
struct TPredaj : TPohyby {
  TPredaj() {
    Prepinace("4", "N", "N");
    s.owner.Exec(S("UPDATE ksz.maj_pohyby SET predaj = 'A' WHERE typ = '08'"));
    nDruh = Zaznam(51, S("V01"));
    s.owner.Exec(S("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph) VALUES (:c, 'A', 'X')"), {{S("c"), nDruh}});
    nKarta = TMajetokKlient::Karta(
        S("DM0200"), 2024,
        {{S("odbor"), QString::number(nOdbor)}, {S("utvar"), QString::number(nU1)}, {S("okruh"), QString::number(nO1)},
         {S("datum_zar"), S("DATE '2024-03-15'")}, {S("d_sposob"), S("'R'")}, {S("d_rok"), S("2")},
         {S("d_skupina"), QString::number(nSkupina2)}, {S("d_vst_cena"), S("12000")}, {S("d_opravky"), S("1666.70")},
         {S("u_sposob"), S("'X'")}, {S("u_vst_cena"), S("12000")}, {S("u_zost_cena"), S("12000")}});
  }
  // "name|date|text:operation:amount:kind" of the internal documents.
  QString Doklady() {
    return Text(S("SELECT string_agg(concat_ws('|', s.nazov, h.datum, (SELECT string_agg(concat_ws(':', p.text_r, "
                  "p.operacia, p.suma_r::numeric(19,2), (SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = "
                  "p.ucet)), ' ') FROM ksz.ju_interne_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu)), ';') "
                  "FROM ksz.ju_interne_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu"));
  }
  TJednoducheUctovnictvo ju;
  int nDruh = 0;
};

} // namespace

// A single-entry sale on 20 April 2025: the dialog proposes the tax residual price
// less the year's depreciation the sale still claims, asks for the expense kind,
// and OK retires the card and writes one internal document of the residual price
// under the kind chosen; no accounting record is written in single-entry books.
TEST(FNC_MajPohybyForm, SingleEntrySale) {
  TPredaj t;
  Currency nNavrh;
  const QString sLog = Pohyb(t, [&](TFNC_MajPohybyForm& f) {
    TKlavesnica::Napis(f.DBDatum, S("20.04.2025"), TOdchod::Tab);
    EXPECT_EQ(f.tblParams.FieldByName(S("DATUM")).AsDate(), QDate(2025, 4, 20));
    TKlavesnica::Napis(f.DBMaj_pohyb_refer, S("08"), TOdchod::Tab);
    ASSERT_EQ(f.Strana(), S("Vyradenie"));
    EXPECT_FALSE(f.PanelJU->isHidden());
    EXPECT_TRUE(f.chkZauctZost->isChecked());
    nNavrh = f.edtZostCena->Value();
    TKlavesnica::Napis(f.edtDoklad, S("P-1"), TOdchod::Tab);
    EXPECT_FALSE(f.FBeforeOK());
    TKlavesnica::Napis(f.DBDruh_pv_refer, S("V01"), TOdchod::Tab);
    Snimka(f, S("vyradenie-predajom"));
    f.btnOKClick();
  });
  EXPECT_TRUE(t.s.Messages().contains(S("Pre zaúčtovanie zostatkovej ceny karty DM treba vyplniť druh výdavku !")));
  EXPECT_EQ(nNavrh, C("9833.29"));
  EXPECT_TRUE(sLog.endsWith(S("Vytvorenie pohybu bolo úspešne vykonané !"))) << sLog.toStdString();
  EXPECT_TRUE(sLog.contains(S("Vytvorenie interného dokladu č. \""))) << sLog.toStdString();
  EXPECT_EQ(t.Stlpce("datum_vyr, doklad_vyr"), S("2025-04-20|P-1"));
  EXPECT_EQ(t.Doklady(), S("Vyradenie predajom - karta DM č. DM0200|2025-04-20|Zostatková cena:-:%1:V01")
                             .arg(QString::number(nNavrh.ToDouble(), 'f', 2)));
  EXPECT_EQ(t.Text(S("SELECT count(*) FROM ksz.maj_uctovne_doklady")), S("0"));
}

// A failure in the sale's internal document (here the server refusing its line)
// takes the retirement back with it.
TEST(FNC_MajPohybyForm, SaleDocumentFailureRollsBack) {
  TPredaj t;
  t.s.owner.ExecScript(S("CREATE FUNCTION ksz.test_odmietni() RETURNS trigger LANGUAGE plpgsql AS "
                         "$$BEGIN RAISE EXCEPTION 'riadok odmietnutý'; END$$;"
                         "CREATE TRIGGER test_odmietni BEFORE INSERT ON ksz.ju_interne_polozka "
                         "FOR EACH ROW EXECUTE FUNCTION ksz.test_odmietni()"));
  TMAJ_VstupPohybu v = t.Vstup("Vyradenie", "08");
  v.dDatum = QDate(2025, 4, 20);
  v.bZauctZost = true;
  v.nZostCena = C("9833.29");
  v.nDruhPv = t.nDruh;
  const QString sPred = t.Stav();
  VytvorPohybKarty(t.nKarta, v);
  const QString sLog = t.s.Messages();
  EXPECT_TRUE(sLog.contains(S("riadok odmietnutý"))) << sLog.toStdString();
  EXPECT_TRUE(sLog.endsWith(S("Vytvorenie pohybu nebolo úspešné !"))) << sLog.toStdString();
  EXPECT_EQ(t.Stav(), sPred);
  EXPECT_EQ(t.Doklady(), S(""));
}

// The change of data of a card of method "P": the percent is offered while the
// year's tax depreciation is not computed and must lie between 2 and 100; a card
// retired this year is offered the undo of its retirement and no change of price.
TEST(FNC_MajPohybyForm, PercentAndKindsOfARetiredCard) {
  TPohyby t;
  t.s.owner.Exec(S("UPDATE ksz.maj_karty SET d_sposob = 'P', d_zivotnost = 20, kusy = 3 WHERE cislo_subjektu = :k"),
                 {{S("k"), t.nKarta}});
  t.Pohyb("D2", "02", "01");
  t.Pohyb("05", "05", "01");
  Pohyb(t, [&](TFNC_MajPohybyForm& f) {
    TKlavesnica::Napis(f.DBMaj_pohyb_refer, S("D2"), TOdchod::Tab);
    ASSERT_EQ(f.Strana(), S("Neuctovna"));
    EXPECT_FALSE(f.edtOdpP->isHidden());
    EXPECT_EQ(f.edtOdpP->value(), 20);
    EXPECT_EQ(f.edtPocet->value(), 3);
    TKlavesnica::Napis(f.edtOdpP, S("1"), TOdchod::Tab);
    EXPECT_FALSE(f.FBeforeOK());
    TKlavesnica::Napis(f.edtOdpP, S("100"), TOdchod::Tab);
    EXPECT_TRUE(f.FBeforeOK());
  });
  EXPECT_TRUE(t.s.Messages().contains(S("Treba uviesť odpis v % medzi 2 a 100 pre daňový odpis !")))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Stlpce("d_zivotnost::int, kusy::int"), S("100|3"));

  t.s.owner.Exec(S("UPDATE ksz.maj_karty SET poh_vyr = :p, datum_vyr = DATE '2025-04-30' WHERE cislo_subjektu = :k"),
                 {{S("p"), t.aPohyby["08"]}, {S("k"), t.nKarta}});
  Pohyb(t, [&](TFNC_MajPohybyForm& f) {
    TKlavesnica::Napis(f.DBMaj_pohyb_refer, S("06"), TOdchod::Tab);
    EXPECT_NE(f.Strana(), S("ZmenaOc"));
    TKlavesnica::Napis(f.DBMaj_pohyb_refer, S("05"), TOdchod::Tab);
    EXPECT_EQ(f.Strana(), S("ZarNespVyr"));
    Snimka(f, S("zrusenie-vyradenia"));
  });
}
