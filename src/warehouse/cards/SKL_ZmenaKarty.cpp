/*
 * Carries out one change of a stock card, chosen by nDruh, inside a single transaction. The year's
 * state is checked first, then the card is locked and read, and the change either writes columns
 * of the card or builds stock documents from the values read. Documents go through the stock
 * document's own record and are realised by the overview's routine, so the card's quantity and
 * value are not written here directly. Failures inside travel as exceptions, which is what makes
 * the transaction roll back.
 */
#include "warehouse/cards/SKL_ZmenaKarty.h"

#include "warehouse/documents/SKL_DokladyPrehlad.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"
#include "warehouse/SKL_SkladRoutines.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
QString Q(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
constexpr int nTriedaKariet = 708;

TSYS_Connection& Praca() { return SYS_ConnectionForm->SQLConnect; }

// The card as the change reads it, under the lock of its register row.
struct TKarta {
  int nSklad = 0, nMaterial = 0, nMj = 0, nZlozka = 0;
  Currency nMnozstvo, nJednCena, nCena;
};

TKarta NacitajKartu(int nKarta) {
  // The lock comes before the read: a transaction that locks the same row has to wait until this
  // one ends, so the quantity and value read below still hold when the documents are built from
  // them.
  Praca().Exec(QStringLiteral("SELECT s.cislo_subjektu FROM ksz.subjekty s WHERE s.cislo_subjektu = :k FOR UPDATE"),
               {{QStringLiteral("k"), nKarta}});
  // The outer join keeps the card even when its store has no row, and the folder then reads as 0.
  const TSYS_Result r = Praca().Exec(
      QStringLiteral("SELECT k.sklad, k.material, coalesce(k.mj, 0), coalesce(u.zlozka_skl, 0), k.mnozstvo, k.jedn_cena, "
                     "k.cena FROM ksz.skl_karty_hlavicka k LEFT JOIN ksz.utvary_hlavicka u ON u.cislo_subjektu = k.sklad "
                     "WHERE k.cislo_subjektu = :k"),
      {{QStringLiteral("k"), nKarta}});
  TKarta k;
  if (r.RowCount() > 0) {
    k.nSklad = static_cast<int>(r.AsInteger(0, 0));
    k.nMaterial = static_cast<int>(r.AsInteger(0, 1));
    k.nMj = static_cast<int>(r.AsInteger(0, 2));
    k.nZlozka = static_cast<int>(r.AsInteger(0, 3));
    k.nMnozstvo = r.AsCurrency(0, 4);
    k.nJednCena = r.AsCurrency(0, 5);
    k.nCena = r.AsCurrency(0, 6);
  }
  // A card that was not found leaves the folder at 0 as well and ends here. The test applies to
  // each kind of change, also to those that write no document.
  if (k.nZlozka < 1)
    throw EKolmar(S("Interná chyba, zložka skladových dokladov je nulová !"));
  return k;
}

// The first movement kind of type sTyp, 0 without one.
int PohybTypu(const char* sTyp) {
  // With several kinds of the type the lowest number is taken. Without one, min gives NULL, which
  // toInt turns into 0.
  return Praca()
      .Value(QStringLiteral("SELECT min(p.cislo_subjektu) FROM ksz.skl_druhy_pohybov p WHERE p.typ = :t"),
             {{QStringLiteral("t"), QLatin1String(sTyp)}})
      .toInt();
}

// One line of a document the change writes.
struct TRiadok {
  int nMaterial, nMj;
  Currency nNaSklade, nMnozstvo, nJednCena, nCena;
  int nUtvar, nOkruh, nStroj;
};

// A document of kind nPohyb dated dDatum in folder nZlozka with line r, saved through
// the stock document's record with its checks; the saved record stays in d.
void UlozDoklad(TSKL_DokladyZaznam& d, int nZlozka, const QDate& dDatum, int nPohyb, const TRiadok& r,
                const QString& sChyba) {
  // The header gets its date and movement kind before the line is opened, and the line is filled
  // completely before the one save at the end. A step that returns false is turned into an
  // exception with the caller's text, so no half-written document outlives the transaction.
  if (!d.FReset(nZlozka))
    throw EKolmar(sChyba);
  d.Pole("datum").SetAsDate(dDatum);
  SetOdkaz(d.Hlavicka, QStringLiteral("pohyb"), nPohyb);
  if (!d.FResetPolozka())
    throw EKolmar(sChyba);
  SetOdkaz(d.Polozka, QStringLiteral("material"), r.nMaterial);
  SetOdkaz(d.Polozka, QStringLiteral("mj"), r.nMj);
  d.PoleRiadku("na_sklade").SetAsCurrency(r.nNaSklade);
  d.PoleRiadku("mnozstvo").SetAsCurrency(r.nMnozstvo);
  d.PoleRiadku("jedn_cena").SetAsCurrency(r.nJednCena);
  d.PoleRiadku("cena").SetAsCurrency(r.nCena);
  d.PoleRiadku("prir_cena").SetAsCurrency(Currency());
  if (!SYS_Global->IsJU()) {
    int nMD = 0, nDAL = 0;
    // Both accounts follow from the material and the movement kind. If they cannot be found the
    // document is given up, not saved without them.
    if (!GetUctyPohybu(r.nMaterial, nPohyb, nMD, nDAL))
      throw EKolmar(S("Chyba pri načítaní účtu strany MD a DAL !"));
    SetOdkaz(d.Polozka, QStringLiteral("md_ucet"), nMD);
    SetOdkaz(d.Polozka, QStringLiteral("dal_ucet"), nDAL);
  }
  SetOdkaz(d.Polozka, QStringLiteral("utvar"), r.nUtvar);
  SetOdkaz(d.Polozka, QStringLiteral("okruh"), r.nOkruh);
  SetOdkaz(d.Polozka, QStringLiteral("stroj"), r.nStroj);
  if (!d.FUpdate(true))
    throw EKolmar(sChyba);
}

void Realizuj(TSKL_DokladyZaznam& d, const char* sText) {
  // Needs a document already saved by UlozDoklad, because it is realised by its number and named
  // in the message by its reference.
  if (!TSKL_DokladyPrehlad::Realizuj({d.nCislo_subjektu}))
    throw EKolmar(S(sText) + Q(d.Pole("refer").AsString().trimmed()) + S(" nebola úspešná !"));
}

} // namespace

bool TSKL_ZmenaKarty::Vykonaj(int nKarta) const {
  TSYS_WaitCursor kurzor;
  SYS_Error->SetInfo(S("Zahájenie zmeny skladovej karty č. ") + Q(GetReferSubjektu(nKarta).trimmed()) + S(" ..."));
  const bool bOk = SYS_ConnectionForm->RunInTransaction([](const QString& sPricina) { return sPricina; }, [&] {
    const int nRok = SYS_Global->sRok.toInt();
    // The range is this one year, so the list's first item is its state. An empty list gives an
    // empty string, which is refused like any state other than "2".
    if (StavySkladu(nRok, nRok, false).value(0) != QLatin1String("2"))
      throw EKolmar(S("Rok ") + SYS_Global->sRok + S(" je uzavretý, zmena skladových kariet nie je povolená !"));
    const TKarta k = NacitajKartu(nKarta);
    // Writes one numeric column of this card in place, with no document behind it.
    const auto stlpec = [&](const char* s, const Currency& n) {
      SetTriedaVarN(nTriedaKariet, nKarta, QLatin1String(s), n);
    };
    switch (nDruh) {
    case TDruh::Mj:
      SetTriedaVarS(nTriedaKariet, nKarta, QStringLiteral("mj"), QString::number(nMj));
      // The lines are found through the card's own movements, by document and line number
      // together. Only the unit is replaced; quantities and prices on those lines are not
      // converted.
      if (bMjKniha)
        Praca().Exec(QStringLiteral("UPDATE ksz.skl_doklady_polozka SET mj = :mj WHERE EXISTS (SELECT 1 FROM "
                                    "ksz.skl_karty_polozka kp WHERE kp.cislo_subjektu = :k AND kp.prv_doklad = "
                                    "ksz.skl_doklady_polozka.cislo_subjektu AND kp.prv_riadok = ksz.skl_doklady_polozka.riadok)"),
                     {{QStringLiteral("mj"), nMj}, {QStringLiteral("k"), nKarta}});
      break;
    case TDruh::Mnozstvo:
      stlpec("min_poc", nMin);
      stlpec("krit_poc", nKrit);
      stlpec("max_poc", nMax);
      break;
    case TDruh::Prirazka:
      stlpec("prirazka", nPrirazka);
      break;
    case TDruh::Dph:
      SetTriedaVarS(nTriedaKariet, nKarta, QStringLiteral("sadzba_dane"), QString::number(nSadzba));
      break;
    case TDruh::PredCena:
      stlpec("pred_cena", nPredCena);
      break;
    case TDruh::Cena: {
      const int nPrecenenie = PohybTypu("9");
      // Both refusals come before the document is created. The second also protects the division
      // by the quantity below.
      if (nPrecenenie <= 0)
        throw EKolmar(S("V číselníku skladových pohybov neexistuje pohyb pre precenenie skladovej karty !"));
      // Without a quantity the new value has no unit price.
      if (k.nMnozstvo == Currency())
        throw EKolmar(S("Skladovú kartu s nulovým množstvom nie je možné preceniť !"));
      const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
      auto& d = static_cast<TSKL_DokladyZaznam&>(*p);
      // The line moves no quantity: it carries the new unit price and the difference in value. A
      // card of 8 pieces worth 100.00 revalued to 90.00 gives the unit price 11.2500 and the line
      // value -10.00.
      UlozDoklad(d, k.nZlozka, dDatum, nPrecenenie,
                 {k.nMaterial, k.nMj, k.nMnozstvo, Currency(),
                  Currency::Divide(nCena, k.nMnozstvo, 4, Currency::TRound::HalfUp), nCena - k.nCena, nUtvar, nOkruh,
                  nStroj},
                 S("Chyba pri uložení skladového dokladu precenenia skladovej karty !"));
      // Without this step the document stays saved but unrealised.
      if (bRealizovat)
        Realizuj(d, "Realizácia dokladu precenenia č. ");
      break;
    }
    case TDruh::Prevod: {
      // An unknown movement kind and one without a pair both come out as 0, and the transfer is
      // refused before its issue is written.
      const int nParovy = Praca()
                              .Value(QStringLiteral("SELECT coalesce(p.parovy_pohyb, 0) FROM ksz.skl_druhy_pohybov p "
                                                    "WHERE p.cislo_subjektu = :p"),
                                     {{QStringLiteral("p"), nPohyb}})
                              .toInt();
      if (nParovy < 1)
        throw EKolmar(S("Pohyb prevodu nemá nastavený párový pohyb pre príjem !"));
      const std::unique_ptr<TSYS_Zaznam> pVydaj = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
      const std::unique_ptr<TSYS_Zaznam> pPrijem = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
      auto& v = static_cast<TSKL_DokladyZaznam&>(*pVydaj);
      auto& r = static_cast<TSKL_DokladyZaznam&>(*pPrijem);
      // The value is rounded to cents, halves up: 2.5 × 3.3333 = 8.33325 is written as 8.33.
      UlozDoklad(v, k.nZlozka, dDatumPrevodu, nPohyb,
                 {k.nMaterial, k.nMj, k.nMnozstvo, nMnozstvo, k.nJednCena,
                  Currency::Multiply(nMnozstvo, k.nJednCena, 2, Currency::TRound::HalfUp), nUtvarP, nOkruhP, nStrojP},
                 S("Chyba pri uložení skladového dokladu prevodu - výdaj !"));
      // The issue must be realised before the receipt is built, since the receipt copies its value
      // from the issue's line.
      Realizuj(v, "Realizácia dokladu prevodu (výdaj) č. ");
      // The receipt takes the value the issue took (a whole stock its whole value), so
      // the transfer makes no value.
      v.Polozka.First();
      // Multiplying again would not do: 300 pieces worth 100.00 at 0.3333 give 99.99, a cent less
      // than the whole stock's value.
      const Currency nCenaVydaja = v.PoleRiadku("cena").AsCurrency();
      const int nZlozkaCiela = static_cast<int>(GetTriedaVarI(3, nSklad, QStringLiteral("zlozka_skl")));
      // The stock figure is that of the target card, while the unit and unit price come from the
      // source card.
      UlozDoklad(r, nZlozkaCiela, dDatumPrevodu, nParovy,
                 {nMaterial, k.nMj, GetMnozstvoKarty(nSklad, nMaterial), nMnozstvo, k.nJednCena, nCenaVydaja, nUtvarP,
                  nOkruhP, nStrojP},
                 S("Chyba pri uložení skladového dokladu prevodu - príjem !"));
      Realizuj(r, "Realizácia dokladu prevodu (príjem) č. ");
      break;
    }
    }
    // A called routine may have reported a failure without throwing. It is turned into an
    // exception here, otherwise the transaction would be committed.
    if (SYS_Error->Failed())
      throw EAbort();
    SYS_Error->SetInfo(S("Zmena skladovej karty bola úspešne vykonaná !"));
  });
  if (!bOk)
    SYS_Error->SetFail(S("Zmena skladovej karty nebola úspešná !"));
  return bOk;
}
