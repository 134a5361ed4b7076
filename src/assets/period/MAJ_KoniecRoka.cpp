/*
 * Recomputes the accounting depreciation of a whole year in December, and closes the asset year.
 * Both entry points pass their work to BehSpracovaniaMajetku, so a throw from any depth stops the
 * run and is reported there. Each first reads the year's state and checks it before changing a
 * card, then goes card by card with one reused record. The closing flag is set last, after the
 * machines and cards are done.
 */
#include "assets/period/MAJ_KoniecRoka.h"

#include "assets/period/MAJ_BehSpracovania.h"
#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/period/MAJ_ObdobieMajetku.h"
#include "assets/depreciation/MAJ_Odpisy.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// Flags are stored as text; anything other than "A" after trimming, including an empty value,
// means no.
bool JeA(const QString& s) { return s.trimmed() == QLatin1String("A"); }

constexpr int nTriedaStrojov = 18;

// Turns a missing movement kind into the caller's message. It is called before the card loop, so
// an incomplete code list stops the run before any card is changed.
int Pohyb(const char* sTyp, const char* sChyba) {
  const int n = PrvyUctovnyPohyb(QString::fromLatin1(sTyp));
  if (n <= 0)
    throw EKolmar(S(sChyba));
  return n;
}

// Takes this year's depreciation back out of the card's totals, computes the months again and
// saves the result. With a price of 2400, accumulated 1200, residual 1200 and 300 booked this
// year, it starts from 900 and 1500; twelve months of 50 then give 1500, 900 and a yearly 600.
void PrepocitajKartu(TMAJ_KartyZaznam& karta, const TMAJ_OdpisovanaKarta& k, int nRok, int nPohyb,
                     const QDate& dDatum) {
  Currency nOpravky = k.nOpravky - k.nOd11, nZostCena = k.nZostCena + k.nOd11, nRocny, nPosledny;
  // A card put into use in April of this year counts months 4 to 12, nine in all; one from an
  // earlier year, or without a date, counts all twelve.
  const int nOd = k.dZaradenie.isValid() && k.dZaradenie.year() >= nRok ? k.dZaradenie.month() : 1;
  for (int m = nOd; m <= 12; ++m) {
    // The running total goes in, so each month is computed from what the months before it left.
    // The loop runs at least once, and its last amount becomes the card's monthly depreciation.
    nPosledny = GetMesacnyUctovnyOdpis(k.sSposob, k.nVstCena, k.nSadzba, nOpravky);
    nRocny += nPosledny;
    nOpravky += nPosledny;
    nZostCena -= nPosledny;
  }
  if (!karta.FRetrieve(k.nCislo))
    throw EKolmar(S("Chyba pri uložení karty majetku !"));
  karta.Hlavicka.Edit();
  karta.Pole("u_opravky").SetAsCurrency(nOpravky);
  karta.Pole("u_mesacny").SetAsCurrency(nPosledny);
  karta.Pole("u_zost_cena").SetAsCurrency(nZostCena);
  karta.Pole("u_od11").SetAsCurrency(nRocny);
  UlozKartuMajetku(karta);
  // Cards with method "X" are saved like the others but get no accounting record.
  if (k.sSposob == QLatin1String("X"))
    return;
  // The months booked k.nOd11; the record carries the difference to the new total.
  TMAJ_Pohyb pohyb = k.pohyb;
  pohyb.nPohyb = nPohyb;
  pohyb.dDatum = dDatum;
  const TMAJ_SumyPohybu sumy{k.nVstCena, Currency(), Currency(), Currency(), k.nOd11, nRocny, Currency()};
  if (!UlozUctovnyZaznamMajetku(pohyb, sumy))
    throw EKolmar(S("Chyba pri uložení účtovného dokladu karty majetku !"));
}

// The cards used in the year (retired in it or later, or not at all), as SQL over
// the register row s and the card k.
QString KartyPouzivane(const char* sPorovnanie) {
  // The operator decides about cards retired in the year itself: for 2024 and a card retired in
  // May 2024, ">" leaves it out and ">=" keeps it. The calling statement must bind :rok.
  return QStringLiteral("(k.datum_vyr IS NULL OR extract(year FROM k.datum_vyr) %1 :rok)").arg(QLatin1String(sPorovnanie));
}

// Marks the machines of cards retired in this very year with that year. The result holds one row
// per card, and a card without a machine reads as 0 and is skipped.
void VyradStroje(int nRok) {
  ZaciatokSpracovania(S("Uzávierka roka majetku - stroje ..."));
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT coalesce(k.stroj, 0) FROM ksz.maj_karty k WHERE extract(year FROM k.datum_vyr) = :rok "
                     "ORDER BY k.cislo_subjektu FOR UPDATE OF k"),
      {{QStringLiteral("rok"), nRok}});
  for (int i = 0; i < r.RowCount(); ++i) {
    PriebehKarty(i + 1, r.RowCount());
    const int nStroj = int(r.AsInteger(i, 0));
    if (nStroj > 0 && !SetTriedaVarS(nTriedaStrojov, nStroj, QStringLiteral("vyradeny"), QString::number(nRok)))
      throw EKolmar(S("Chyba pri vyradení stroja z číselníka !"));
  }
}

// Moves the cards still in use into the next year: the yearly counters go up and the yearly
// amounts start again from zero. Cards retired in the closed year are left as they ended.
void PosunKarty(int nRok) {
  ZaciatokSpracovania(S("Uzávierka roka majetku - karty ..."));
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT k.cislo_subjektu FROM ksz.maj_karty k JOIN ksz.subjekty s ON s.cislo_subjektu = "
                     "k.cislo_subjektu WHERE s.rok <= :rok AND %1 ORDER BY s.refer, k.cislo_subjektu FOR UPDATE OF k")
          .arg(KartyPouzivane(">")),
      {{QStringLiteral("rok"), nRok}});
  TMAJ_KartyZaznam karta;
  PripravKartuSpracovania(karta);
  for (int i = 0; i < r.RowCount(); ++i) {
    PriebehKarty(i + 1, r.RowCount());
    if (!karta.FRetrieve(int(r.AsInteger(i, 0))))
      throw EKolmar(S("Chyba pri uložení karty majetku !"));
    karta.Hlavicka.Edit();
    const auto Pridaj = [&karta](const char* sPole) {
      karta.Pole(sPole).SetAsInteger(karta.Pole(sPole).AsInteger() + 1);
    };
    Pridaj("u_rok");
    // The tax year advances only for a card that claims tax depreciation; a card with claiming
    // suspended keeps its year, while the accounting year above always advances.
    if (JeA(karta.Pole("d_uplatnit").AsString()))
      Pridaj("d_rok");
    for (const char* sPole : {"d_odpis", "d_odpis_stary", "u_od11"})
      karta.Pole(sPole).SetAsCurrency(Currency());
    // The amount is cleared only once it has been used; an unused one is carried into the next
    // year.
    if (JeA(karta.Pole("d_neupl_odp_pouzity").AsString())) {
      karta.Pole("d_neupl_odp_1rok").SetAsCurrency(Currency());
      karta.Pole("d_neupl_odp_pouzity").SetAsString(QStringLiteral("N"));
    }
    UlozKartuMajetku(karta);
  }
}

} // namespace

// Allowed only between two points: the previous year is closed and December's accounting
// depreciation is computed, but the year itself is still open.
void PrepocitajUctovneOdpisy() {
  BehSpracovaniaMajetku(S("Prepočet účtovných odpisov nebol úspešný !"), [] {
    SYS_Error->SetInfo(S("Zahájenie prepočtu účtovných odpisov ..."));
    const int nRok = SYS_Global->sRok.toInt();
    const TMAJ_StavRoka stav = ZamkniStavRoka(nRok);
    if (!JeA(stav.sMajetokPred))
      throw EKolmar(S("Predchádzajúci rok majetku nie je uzavretý, prepočet účtovných odpisov nie je povolený !"));
    if (JeA(stav.sMajetok))
      throw EKolmar(S("Aktuálny rok majetku je uzavretý, prepočet účtovných odpisov nie je povolený !"));
    // A closed December has moved the month to 13, so it is refused here as well.
    if (stav.sMesiac != QLatin1String("12") || !JeA(stav.sUctovny))
      throw EKolmar(
          S("Činnosť je možné vykonať len v mesiaci december, ak sú vypočítané účtovné odpisy za mesiac december !"));
    ZaciatokSpracovania(S("Prepočet účtovných odpisov ..."));
    const int nDouctovanie =
        Pohyb("12", "Číselník pohybov neobsahuje účtovný pohyb pre doúčtovanie odpisov !");
    const int nMesacny = Pohyb("10", "Číselník pohybov neobsahuje účtovný pohyb pre mesačné odpisy !");
    const QString sMesacny = GetReferSubjektu(nMesacny).trimmed();
    // Cards that already have a retirement movement are left out, and their amounts stay as
    // booked.
    const std::vector<TMAJ_OdpisovanaKarta> aKarty = KartyNaOdpis(nRok, QStringLiteral("coalesce(k.poh_vyr, 0) = 0"));
    const QDate dDatum = DatumSpracovania(nRok, 12);
    TMAJ_KartyZaznam karta;
    PripravKartuSpracovania(karta);
    for (int i = 0; i < int(aKarty.size()); ++i) {
      PriebehKarty(i + 1, int(aKarty.size()));
      if (aKarty[i].sSposob != QLatin1String("X"))
        SkontrolujUctovanieKarty(aKarty[i], nMesacny, sMesacny);
      PrepocitajKartu(karta, aKarty[i], nRok, nDouctovanie, dDatum);
    }
    SYS_Error->SetInfo(S("Prepočet účtovných odpisov bol úspešne vykonaný !"));
  });
}

// Closes the year by one of two ways: the regular one needs December closed and moves the cards,
// the other needs a year with no cards in use and moves nothing.
void UzavriRokMajetku(bool bBezSpracovania) {
  BehSpracovaniaMajetku(S("Uzávierka roka majetku nebola úspešná !"), [bBezSpracovania] {
    SYS_Error->SetInfo(S("Zahájenie uzávierky aktuálneho roka majetku ..."));
    const int nRok = SYS_Global->sRok.toInt();
    const TMAJ_StavRoka stav = ZamkniStavRoka(nRok);
    if (JeA(stav.sMajetok))
      throw EKolmar(S("Aktuálny rok majetku je už uzavretý, uzávierka roka nie je povolená !"));
    // At least one later year must exist in the parameters; its rows stay locked until the
    // transaction ends.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT rok FROM ksz.lokal_param WHERE rok > :rok FOR UPDATE"), {{QStringLiteral("rok"), nRok}});
    if (r.RowCount() == 0)
      throw EKolmar(S("Pred uzávierkou modulu treba otvoriť nový rok v systéme !"));
    if (bBezSpracovania) {
      // Uses ">=", so even a card retired during this year rules out the short way, as its machine
      // would still have to be marked.
      const QVariant v = Work().Value(
          QStringLiteral("SELECT count(*) FROM ksz.maj_karty k JOIN ksz.subjekty s ON s.cislo_subjektu = "
                         "k.cislo_subjektu WHERE s.rok <= :rok AND %1")
              .arg(KartyPouzivane(">=")),
          {{QStringLiteral("rok"), nRok}});
      if (v.toInt() > 0)
        throw EKolmar(
            S("Evidencia majetku obsahuje karty DM, uzávierka bez mesačného spracovania nie je povolená !"));
      // Puts the parameters into the state of a finished December: both depreciations done and the
      // month at 13, the value the regular way requires.
      SYS_Global->SetLokalVar(SYS_Global->srUctovnyOdpis, QStringLiteral("A"));
      SYS_Global->SetLokalVar(SYS_Global->srMajetokMesiac, QStringLiteral("13"));
      SYS_Global->SetLokalVar(SYS_Global->srDanovyOdpis, QStringLiteral("A"));
    } else {
      if (stav.sMesiac != QLatin1String("13"))
        throw EKolmar(S("Ročnú uzávierku majetku je možné vykonať len po uzavretí mesiaca december !"));
      // The two steps take separate cards: the first those retired in this year, the second those
      // retired later or not at all.
      VyradStroje(nRok);
      PosunKarty(nRok);
    }
    SYS_Global->SetUzavVar(QStringLiteral("majetok"), QStringLiteral("A"));
    SYS_Error->SetInfo(S("Uzávierka roka majetku bola úspešne vykonaná !"));
  });
}
