#include "accounting/documents/UCT_UhradyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QDateTime>
#include <algorithm>

namespace {

const QString sHradeny = QStringLiteral("Aktualizácia hradeného dokladu nebola úspešná !");
const QString sDPHUhrady = QStringLiteral("Chyba pri výpočte sumy DPH úhrady !");

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// What a payment does to its paid document: the paid amount in the main currency
// (suma - kurz_roz) and in the document's currency, and the VAT covered in both.
struct TUcinok {
  Currency nSuma, nSumaCM, nDPH, nDPHCM;
};

// The paid document nDoklad, its register row and header row read locked, in this
// order, as a save of the document locks them; the header table is its class's.
// What a VAT part needs (bDPH) is read only in single-entry books; as the VAT part
// comes first, a failure of that read is the VAT part's.
struct THradenyDoklad {
  QString sTabulka;
  Currency nSuma, nSumaCM, nNeuhr, nNeuhrCM, nKryte, nKryteCM, nDPH, nDPHCM;

  THradenyDoklad(int nDoklad, bool bDPH) {
    const int nTrieda = GetTriedaSubjektu(nDoklad);
    if (nTrieda == 0)
      throw EKolmar(sHradeny);
    sTabulka = TabulkaTriedy(nTrieda, "tabulka_hlavicka");
    const bool bJU = bDPH && SYS_Global->IsJU();
    try {
      Citaj(nDoklad, bJU);
    } catch (const EKolmar& e) {
      if (!bJU || e.Text() == sHradeny)
        throw;
      throw EKolmar(FailText(sDPHUhrady, e.Text()));
    }
  }

  void Citaj(int nDoklad, bool bJU) {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT coalesce(h.neuhr_suma, 0), coalesce(h.neuhr_suma_cm, 0), coalesce(h.uhrada_dph, 0), "
                       "coalesce(h.uhrada_dph_cm, 0)%2 FROM ksz.subjekty s JOIN %1 h ON h.cislo_subjektu = "
                       "s.cislo_subjektu WHERE s.cislo_subjektu = :doklad FOR UPDATE")
            .arg(sTabulka, bJU ? QStringLiteral(", coalesce(h.suma, 0), coalesce(h.suma_cm, 0), "
                                                "(SELECT coalesce(sum(d.dph), 0) FROM ksz.suma_dph d WHERE "
                                                "d.prv_doklad = h.cislo_subjektu), (SELECT coalesce(sum(d.dph_cm), 0) "
                                                "FROM ksz.suma_dph d WHERE d.prv_doklad = h.cislo_subjektu)")
                               : QString()),
        {{QStringLiteral("doklad"), nDoklad}});
    if (r.RowCount() == 0)
      throw EKolmar(sHradeny);
    nNeuhr = r.AsCurrency(0, 0);
    nNeuhrCM = r.AsCurrency(0, 1);
    nKryte = r.AsCurrency(0, 2);
    nKryteCM = r.AsCurrency(0, 3);
    if (bJU) {
      nSuma = r.AsCurrency(0, 4);
      nSumaCM = r.AsCurrency(0, 5);
      nDPH = r.AsCurrency(0, 6);
      nDPHCM = r.AsCurrency(0, 7);
    }
  }

  // The VAT part of a payment of nUhrada and nUhradaCM (single-entry books only).
  std::pair<Currency, Currency> CastDPH(const Currency& nUhrada, const Currency& nUhradaCM) const {
    if (!SYS_Global->IsJU())
      return {};
    // A credit note counts with every sign turned, and its part turned back.
    const bool bDobropis = nDPH < Currency() || nDPHCM < Currency();
    const auto z = [bDobropis](const Currency& c) { return bDobropis ? -c : c; };
    const auto cast = [&z](const Currency& a, const Currency& d, const Currency& c, const Currency& p) {
      return z(TUCT_UhradyZaznam::CastDPH(z(a), z(d), z(c), z(p)));
    };
    return {cast(nUhrada, nDPH, nKryte, nSuma - nNeuhr), cast(nUhradaCM, nDPHCM, nKryteCM, nSumaCM - nNeuhrCM)};
  }

  // Payment u may pay the document as read under its lock: something is left to pay
  // in the document's currency (in the main one for a payment without an amount
  // there, an exchange difference). An overpayment of an open document is allowed, a
  // payment of one settled to the cent meanwhile is not.
  bool Otvoreny(const TUcinok& u) const {
    const bool bCM = u.nSumaCM != Currency();
    const Currency nUhrada = bCM ? u.nSumaCM : u.nSuma;
    return nUhrada == Currency() || (bCM ? nNeuhrCM : nNeuhr).RoundHalfUp(2) != Currency();
  }

  // Lowers the unpaid sums by u and raises the covered VAT by u's VAT, and stamps
  // the register row as a save of the document would (its version follows). Both
  // rows are this transaction's, locked by the read: nothing waits for the answer,
  // the write travels with the next statement and its failure fails the transaction.
  void Zmen(int nDoklad, const TUcinok& u) const {
    Work().ExecLater(
        QStringLiteral("WITH h AS (UPDATE %1 SET neuhr_suma = coalesce(neuhr_suma, 0) - :suma, "
                       "neuhr_suma_cm = coalesce(neuhr_suma_cm, 0) - :suma_cm, "
                       "uhrada_dph = coalesce(uhrada_dph, 0) + :dph, uhrada_dph_cm = coalesce(uhrada_dph_cm, 0) + :dph_cm "
                       "WHERE cislo_subjektu = :doklad RETURNING cislo_subjektu) "
                       "UPDATE ksz.subjekty s SET datum_zmeny = :datum_zmeny, zmenil = :zmenil FROM h "
                       "WHERE s.cislo_subjektu = h.cislo_subjektu")
            .arg(sTabulka),
        {{QStringLiteral("suma"), CurrVar(u.nSuma)},
         {QStringLiteral("suma_cm"), CurrVar(u.nSumaCM)},
         {QStringLiteral("dph"), CurrVar(u.nDPH)},
         {QStringLiteral("dph_cm"), CurrVar(u.nDPHCM)},
         {QStringLiteral("doklad"), nDoklad},
         {QStringLiteral("datum_zmeny"), QDateTime::currentDateTime()},
         {QStringLiteral("zmenil"), SYS_ConnectionForm->FGetUzivatel()}});
  }
};

TUcinok Opacny(const TUcinok& u) { return {-u.nSuma, -u.nSumaCM, -u.nDPH, -u.nDPHCM}; }

} // namespace

TSYS_ZaznamPopis TUCT_UhradyZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.uhrady"))
      .Stlpce({QStringLiteral("prv_riadok"), QStringLiteral("parznak"), QStringLiteral("suma"),
               QStringLiteral("suma_cm"), QStringLiteral("kurz_roz"), QStringLiteral("typ"),
               QStringLiteral("datum_uhrady"), QStringLiteral("uhrada_dph"), QStringLiteral("uhrada_dph_cm")})
      .Odkaz(QStringLiteral("prv_doklad"))
      .Odkaz(QStringLiteral("partner"))
      .Odkaz(QStringLiteral("mena"))
      .Odkaz(QStringLiteral("parovy"));
}

TUCT_UhradyZaznam::TUCT_UhradyZaznam() {
  bCisloPriUlozeni = true;
  Popis = PopisTriedy();
}

bool TUCT_UhradyZaznam::FKontrola() {
  const auto cislo = [this](const char* s) { return Pole(s).AsInteger(); };
  QString sChyba;
  if (cislo("prv_doklad") < 1)
    sChyba = QStringLiteral("Prvotný doklad je povinný údaj !");
  else if (cislo("prv_riadok") < 1)
    sChyba = QStringLiteral("Riadok prvotného dokladu je povinný údaj !");
  else if (cislo("partner") < 1)
    sChyba = QStringLiteral("Číslo partnera je povinný údaj !");
  else if (Pole("parznak").AsString().trimmed().isEmpty())
    sChyba = QStringLiteral("Párovací znak je povinný údaj !");
  else if (Pole("datum_uhrady").IsNull())
    sChyba = QStringLiteral("Dátum úhrady je povinný údaj !");
  else if (cislo("mena") < 1)
    sChyba = QStringLiteral("Mena je povinný údaj !");
  if (sChyba.isEmpty())
    return true;
  SYS_Error->SetFail(sChyba);
  return false;
}

Currency TUCT_UhradyZaznam::CastDPH(const Currency& nUhrada, const Currency& nDPH, const Currency& nKryte,
                                    const Currency& nZaplatene) {
  if (nUhrada > Currency())
    return std::max(Currency(), std::min(nUhrada, nDPH - nKryte));
  // A refund gives back the VAT that what stays paid no longer covers, never more
  // than was covered nor more than the refund.
  return std::max({nUhrada, -nKryte, std::min(Currency(), nZaplatene + nUhrada - nKryte)});
}

void TUCT_UhradyZaznam::Zapamataj() {
  nPartner = Pole("partner").AsInteger();
  sParznak = Pole("parznak").AsString();
  nParovy = Pole("parovy").AsInteger();
  nSuma = Pole("suma").AsCurrency();
  nSuma_cm = Pole("suma_cm").AsCurrency();
  nKurz_roz = Pole("kurz_roz").AsCurrency();
  nUhrada_DPH = Pole("uhrada_dph").AsCurrency();
  nUhrada_DPH_cm = Pole("uhrada_dph_cm").AsCurrency();
}

bool TUCT_UhradyZaznam::FAfterReset() {
  Zapamataj();
  return true;
}

bool TUCT_UhradyZaznam::FAfterRetrieve() {
  Zapamataj();
  return true;
}

bool TUCT_UhradyZaznam::FAfterUpdate() {
  Zapamataj();
  return true;
}

bool TUCT_UhradyZaznam::FBeforeUpdate() {
  const Currency nNovaSuma = Pole("suma").AsCurrency(), nNovaSumaCM = Pole("suma_cm").AsCurrency();
  const Currency nNovyRozdiel = Pole("kurz_roz").AsCurrency();
  const int nNovyParovy = Pole("parovy").AsInteger();
  const bool bNovy = sMode == QLatin1String("I");
  if (!bNovy && nNovaSuma == nSuma && nNovaSumaCM == nSuma_cm && nNovyRozdiel == nKurz_roz && nNovyParovy == nParovy)
    return true;
  try {
    if (!bNovy && nParovy > 0)
      THradenyDoklad(nParovy, false).Zmen(nParovy, Opacny({nSuma - nKurz_roz, nSuma_cm, nUhrada_DPH, nUhrada_DPH_cm}));
    TUcinok u{nNovaSuma - nNovyRozdiel, nNovaSumaCM, {}, {}};
    if (nNovyParovy > 0) {
      const THradenyDoklad doklad(nNovyParovy, true);
      // Compared with the unpaid sum read under the document's lock, not with the one
      // the line was typed against: two users never pay one document twice unseen.
      if (!doklad.Otvoreny(u)) {
        SYS_Error->SetFail(QStringLiteral("Doklad %1 je medzitým uhradený, úhradu nie je možné spárovať !")
                               .arg(GetReferSubjektu(nNovyParovy)));
        return false;
      }
      std::tie(u.nDPH, u.nDPHCM) = doklad.CastDPH(u.nSuma, u.nSumaCM);
      doklad.Zmen(nNovyParovy, u);
    }
    Pole("uhrada_dph").SetAsCurrency(u.nDPH);
    Pole("uhrada_dph_cm").SetAsCurrency(u.nDPHCM);
    return true;
  } catch (...) {
    const QString sPricina = ExceptionText(std::current_exception());
    SYS_Error->SetFail(sPricina == sHradeny || sPricina.startsWith(sDPHUhrady) ? sPricina : FailText(sHradeny, sPricina));
    return false;
  }
}

bool TUCT_UhradyZaznam::VratUhradu(int nCislo) {
  try {
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT coalesce(parovy, 0), coalesce(suma, 0) - coalesce(kurz_roz, 0), coalesce(suma_cm, 0), "
                       "coalesce(uhrada_dph, 0), coalesce(uhrada_dph_cm, 0) FROM ksz.uhrady "
                       "WHERE cislo_subjektu = :cislo FOR UPDATE"),
        {{QStringLiteral("cislo"), nCislo}});
    const int nParovy = r.RowCount() ? int(r.AsInteger(0, 0)) : 0;
    if (nParovy > 0)
      THradenyDoklad(nParovy, false).Zmen(
          nParovy, Opacny({r.AsCurrency(0, 1), r.AsCurrency(0, 2), r.AsCurrency(0, 3), r.AsCurrency(0, 4)}));
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní dokladu úhrady %1 !").arg(GetReferSubjektu(nCislo)),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

KOLMAR_REGISTER_ZAZNAM(TUCT_UhradyForm, TUCT_UhradyZaznam);
