/*
 * Keeps the records of advances and payments in step with the document lines they come from, and
 * pairs waiting payments with an invoice. A line's record is found by its source document and line
 * number, under that document's lock; saving a line replaces its advance, deleting it removes the
 * advance or payment. Drawing on an advance and linking its tax document change the existing
 * record instead. Changes go through the record classes, while direct SQL only reads and locks.
 * Apart from the pairing, which runs its own transaction, failures are caught in ZachytPre,
 * reported to SYS_Error and returned as false.
 */
#include "accounting/documents/UCT_ZalohyUhrady.h"

#include "accounting/documents/UCT_Kurz.h"
#include "accounting/rules/UCT_Operacia.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Prepocet.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_DokladZaznam.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <optional>

namespace {

constexpr int nTriedaZaloh = 30;
constexpr int nZlozkaZaloh = 29;
constexpr int nTriedaUhrad = 33;

const QString sUlozenieZalohy = QStringLiteral("Uloženie dokladu zálohy nebolo úspešné !");

TSYS_Result Citaj(const QString& sSql, const TSYS_Params& params) {
  return SYS_ConnectionForm->SQLConnect.Exec(sSql, params);
}

// The record of a line in table sTabulka (ksz.zalohy, ksz.uhrady) with the columns
// sStlpce, read locked. A writer locks the source document first: FOR UPDATE finds
// no row to lock while the line has no record yet, so two saves of one line would
// both insert one. The lock is the document's line lock, which its save takes anyway.
TSYS_Result ZaznamRiadku(const char* sTabulka, const char* sStlpce, int nDoklad, int nRiadok) {
  SYS_ConnectionForm->SQLConnect.AdvisoryLock(TLockKind::Riadky, nDoklad);
  return Citaj(QStringLiteral("SELECT %1 FROM %2 WHERE prv_doklad = :doklad AND prv_riadok = :riadok FOR UPDATE")
                   .arg(QLatin1String(sStlpce), QLatin1String(sTabulka)),
               {{QStringLiteral("doklad"), nDoklad}, {QStringLiteral("riadok"), nRiadok}});
}

// The VAT of the first VAT record of a document (of its line when nRiadok is given).
Currency DPHDokladu(int nDoklad, std::optional<int> nRiadok) {
  // The lowest record number decides which VAT record is the first, so the answer does not depend
  // on the order the database returns rows in. A document without a VAT record gives 0. The line
  // parameter is always passed, but the query names it only when a line was asked for.
  const TSYS_Result r =
      Citaj(QStringLiteral("SELECT dph FROM ksz.suma_dph WHERE prv_doklad = :doklad%1 ORDER BY cislo_subjektu LIMIT 1")
                .arg(nRiadok ? QStringLiteral(" AND prv_riadok = :riadok") : QString()),
            {{QStringLiteral("doklad"), nDoklad}, {QStringLiteral("riadok"), nRiadok.value_or(0)}});
  return r.RowCount() > 0 ? r.AsCurrency(0, 0) : Currency();
}

// Runs fTelo; a failure it raises is reported as the context fKontext gives, with its
// cause (EAbort: reported already). False after a failure. The context is read only
// for a failure: a document's code costs a trip of its own.
template <typename K, typename F> bool ZachytPre(K fKontext, F fTelo) {
  // EAbort has to be caught ahead of the general handler, which would otherwise report the same
  // failure a second time.
  try {
    return fTelo();
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    // The cause is turned into text before fKontext runs, because building the context may itself
    // go to the database.
    const QString sPricina = ExceptionText(std::current_exception());
    SYS_Error->SetFail(FailText(fKontext(), sPricina));
    return false;
  }
}

// For a context that is already at hand as text. The lambda may hold it by reference, since it is
// used only during this call.
template <typename F> bool Zachyt(const QString& sKontext, F fTelo) {
  return ZachytPre([&sKontext] { return sKontext; }, fTelo);
}

// Turns a refused deletion into an exception, so that the surrounding Zachyt reports it with its
// context and the caller's code does not go on.
void Vymaz(int nZaznam, const QString& sChyba) {
  if (!DeleteSubjekt(nZaznam))
    throw EKolmar(sChyba);
}

QString Suma(const Currency& c) { return FormatCurr(QStringLiteral("#,##0.00"), c); }

} // namespace

// False means that no payment was found or that the read failed; only the error state tells the
// two apart.
bool JeUhradaFaktury(int nFaktura) {
  const auto kontext = [nFaktura] {
    return QStringLiteral("Chyba pri hľadaní úhrady faktúry %1 !").arg(GetReferSubjektu(nFaktura));
  };
  return ZachytPre(kontext, [&] {
    return Citaj(QStringLiteral("SELECT 1 FROM ksz.uhrady WHERE parovy = :faktura LIMIT 1"),
                 {{QStringLiteral("faktura"), nFaktura}})
               .RowCount() > 0;
  });
}

// Empty partner, currency and amounts count as 0, so nPartner 0 finds the advances without a
// partner. An advance of 100.00 with 40.00 drawn, or with nothing entered as drawn, is found; one
// with 100.00 drawn is not. The type is compared with the stored letter, which UpdateZalohaRiadku
// may have translated.
bool JeNevycerpanaZaloha(int nPartner, int nMena, const QString& sTyp) {
  return Zachyt(QStringLiteral("Chyba pri načítaní záloh partnera !"), [&] {
    return Citaj(QStringLiteral("SELECT 1 FROM ksz.zalohy WHERE coalesce(partner, 0) = :partner "
                                "AND coalesce(mena, 0) = :mena AND coalesce(suma, 0) <> coalesce(suma_cerp, 0) "
                                "AND typ = :typ LIMIT 1"),
                 {{QStringLiteral("partner"), nPartner}, {QStringLiteral("mena"), nMena}, {QStringLiteral("typ"), sTyp}})
               .RowCount() > 0;
  });
}

// Looks for the opposite, an advance that is drawn or has a tax document, and answers true when
// there is none, thus also for a document with no advance at all. A line number of 0 asks about
// the whole document. The lock falls only on the rows found. A failed read gives false too, which
// ZalohyDovoliaVymaz tells apart by the error state.
bool JeZalohaNecerpana(int nDoklad, int nRiadok) {
  return Zachyt(QStringLiteral("Chyba pri načítaní dokladu zálohy !"), [&] {
    return Citaj(QStringLiteral("SELECT cislo_subjektu FROM ksz.zalohy WHERE prv_doklad = :doklad%1 "
                                "AND (coalesce(suma_cerp, 0) <> 0 OR coalesce(dan_doklad, 0) <> 0) FOR UPDATE")
                     .arg(nRiadok > 0 ? QStringLiteral(" AND prv_riadok = :riadok") : QString()),
                 {{QStringLiteral("doklad"), nDoklad}, {QStringLiteral("riadok"), nRiadok}})
               .RowCount() == 0;
  });
}

bool ZalohyDovoliaVymaz(int nDoklad, const QString& sChyba) {
  // A failed read reports its own cause first.
  const bool bPredtym = SYS_Error->Failed();
  const bool bNecerpana = JeZalohaNecerpana(nDoklad, 0);
  // Only an error that arose during the check is a failed read. One that was there before must not
  // be mistaken for it, so the state is remembered ahead of the call.
  if (!bPredtym && SYS_Error->Failed()) {
    SYS_Error->SetFail(FailText(sChyba, QStringLiteral("Chyba pri načítaní dokladu zálohy !")));
    return false;
  }
  if (!bNecerpana)
    SYS_Error->SetFail(QStringLiteral("Doklad má zálohu, z ktorej už bolo čerpané, alebo na ňu už bol vystavený daňový "
                                      "doklad - vymazanie nie je povolené !"));
  return bNecerpana;
}

// True means that the line may go on being deleted: its operation does not concern advances, it
// has no advance, or the advance has just been removed. False has always been reported.
bool DeleteZaloha(int nDoklad, int nRiadok, const QString& sOperacia) {
  if (!JeOperaciaZalohy(sOperacia))
    return true;
  return Zachyt(QStringLiteral("Chyba pri vymazaní dokladu %1 !").arg(GetReferSubjektu(nDoklad)), [&] {
    const TSYS_Result r = ZaznamRiadku("ksz.zalohy", "cislo_subjektu, coalesce(suma_cerp, 0), coalesce(dan_doklad, 0)",
                                       nDoklad, nRiadok);
    if (r.RowCount() == 0)
      return true;
    // Frozen advances: the refusals stand alone, without the wrapper of a failure.
    const QString sRiadok = QStringLiteral("Riadok č. %1 - ").arg(nRiadok);
    // The two refusals return instead of throwing, since an exception would be wrapped in the
    // context about a failed deletion. A drawn amount is tested first, so an advance that is both
    // drawn and taxed reports the drawing.
    if (r.AsCurrency(0, 1) != Currency()) {
      SYS_Error->SetFail(sRiadok + QStringLiteral("zo sumy zálohy už bolo čerpané, vymazanie nie je povolené !"));
      return false;
    }
    if (r.AsInteger(0, 2) != 0) {
      SYS_Error->SetFail(sRiadok + QStringLiteral("pre zálohu už bol vystavený daňový doklad, vymazanie nie je povolené !"));
      return false;
    }
    Vymaz(int(r.AsInteger(0, 0)), QStringLiteral("Doklad zálohy nebolo možné vymazať !"));
    return true;
  });
}

// Unlike an advance, a payment is removed without a test of what it is linked to. A line that has
// no payment record counts as success.
bool DeleteUhrada(int nDoklad, int nRiadok, const QString& sOperacia) {
  if (!JeOperaciaUhrady(sOperacia))
    return true;
  return Zachyt(QStringLiteral("Chyba pri vymazaní dokladu úhrady %1 !").arg(GetReferSubjektu(nDoklad)), [&] {
    const TSYS_Result r = ZaznamRiadku("ksz.uhrady", "cislo_subjektu", nDoklad, nRiadok);
    if (r.RowCount() > 0 && r.AsInteger(0, 0) > 0)
      Vymaz(int(r.AsInteger(0, 0)), QStringLiteral("Vymazanie dokladu úhrady nebolo úspešné !"));
    return true;
  });
}

// The line's advance is not edited but replaced: the old record is deleted and a new one filled
// from the arguments. The new one gets no drawn amounts and no tax document here, and this
// function does not test the old one for them; JeZalohaNecerpana is the question to ask
// beforehand.
bool UpdateZalohaRiadku(int nDoklad, int nRiadok, int nPartner, const QString& sParznak, const QDate& dVystav,
                        const QString& sOperacia, const Currency& nSuma, const Currency& nSumaCM, int nMena,
                        bool bHlavnaMena, const QDate& dDatumKurzu, const Currency& nKurz, const Currency& nPocetMeny,
                        int nParovy, bool bZalohovaFaktura) {
  if (!JeOperaciaZalohy(sOperacia))
    return true;
  const bool bUhrada = JeOperaciaUhrady(sOperacia);
  return Zachyt(QStringLiteral("Chyba pri aktualizácií dokladu zálohy !"), [&] {
    // A payment concerns the advances only when what it pays is an advance invoice.
    if (nParovy > 0 && bUhrada && !bZalohovaFaktura)
      return true;
    // Two operations are stored under another letter, "R" as "I" and "Z" as "U"; the others keep
    // their own. Queries by type must use the stored letter.
    const QString sTyp = sOperacia == QLatin1String("R")   ? QStringLiteral("I")
                         : sOperacia == QLatin1String("Z") ? QStringLiteral("U")
                                                           : sOperacia;
    // The old record goes before the next test, so a payment line that has lost its paired
    // document loses its advance as well and gets no new one.
    const TSYS_Result r = ZaznamRiadku("ksz.zalohy", "cislo_subjektu", nDoklad, nRiadok);
    if (r.RowCount() > 0)
      Vymaz(int(r.AsInteger(0, 0)), QStringLiteral("Vymazanie dokladu zálohy nebolo úspešné !"));
    if (nParovy <= 0 && bUhrada)
      return true;
    const std::unique_ptr<TSYS_Zaznam> zZaloha = CreateTriedaZaznam(nTriedaZaloh);
    // Nobody sees the record's code before its save, which numbers it.
    zZaloha->bCisloPriUlozeni = true;
    if (!zZaloha->FReset(nZlozkaZaloh))
      throw EKolmar(sUlozenieZalohy);
    zZaloha->Pole("PRV_DOKLAD").SetAsInteger(nDoklad);
    zZaloha->Pole("PRV_RIADOK").SetAsInteger(nRiadok);
    zZaloha->Pole("PARTNER").SetAsInteger(nPartner);
    zZaloha->Pole("PARZNAK").SetAsString(sParznak);
    zZaloha->Pole("D_VYSTAV").SetAsDate(dVystav);
    zZaloha->Pole("TYP").SetAsString(sTyp);
    zZaloha->Pole("SUMA").SetAsCurrency(nSuma);
    zZaloha->Pole("MENA").SetAsInteger(nMena);
    zZaloha->Pole("DATUM_KURZU").SetAsDate(dDatumKurzu);
    // In the main currency the rate and the unit count passed in are ignored and both become 1.
    zZaloha->Pole("KURZ").SetAsCurrency(bHlavnaMena ? Currency(1) : nKurz);
    zZaloha->Pole("POCET_MENY").SetAsCurrency(bHlavnaMena ? Currency(1) : nPocetMeny);
    zZaloha->Pole("SUMA_CM").SetAsCurrency(nSumaCM);
    if (!zZaloha->FUpdate(true))
      throw EKolmar(sUlozenieZalohy);
    return true;
  });
}

// The VAT amount is read from the tax document's first VAT record, not passed in, so that
// document's VAT must be stored before this call. Without such a record the advance gets a VAT of
// 0.
bool SetDanDokladZalohy(int nZaloha, int nDanDoklad, int nSadzba) {
  return Zachyt(QStringLiteral("Chyba aktualizácií dokladu zálohy %1 !").arg(GetReferSubjektu(nZaloha)), [&] {
    const Currency nDPH = DPHDokladu(nDanDoklad, std::nullopt);
    const std::unique_ptr<TSYS_Zaznam> zZaloha = CreateTriedaZaznam(nTriedaZaloh);
    if (!zZaloha->FRetrieve(nZaloha))
      throw EKolmar(sUlozenieZalohy);
    zZaloha->Hlavicka.Edit();
    zZaloha->Pole("DAN_DOKLAD").SetAsInteger(nDanDoklad);
    zZaloha->Pole("SUMA_DPH").SetAsCurrency(nDPH);
    zZaloha->Pole("SADZBA").SetAsInteger(nSadzba);
    if (!zZaloha->FUpdate(true))
      throw EKolmar(sUlozenieZalohy);
    return true;
  });
}

// A positive nSuma draws from the advance and a negative one gives back, in the advance's
// currency. nSumaTM receives the same movement in the main currency, and only after the record has
// been saved; on failure it keeps its former value.
bool UpdateCerpanieZalohy(int nZaloha, const Currency& nSuma, int nMena, bool bSDPH, int nPrvDoklad, int nPrvRiadok,
                          Currency& nSumaTM) {
  return Zachyt(QStringLiteral("Chyba pri aktualizácií čerpania zo zálohy !"), [&] {
    // The row lock makes a second draw on the same advance wait, so it is checked against the
    // amounts the first one left. It lasts until the transaction ends, so the call belongs inside
    // the transaction that also saves the drawing line.
    const TSYS_Result r = Citaj(QStringLiteral("SELECT kurz, pocet_meny, coalesce(suma, 0), coalesce(suma_cm, 0), "
                                               "coalesce(suma_cerp, 0), coalesce(suma_cerp_cm, 0) "
                                               "FROM ksz.zalohy WHERE cislo_subjektu = :zaloha FOR UPDATE"),
                                {{QStringLiteral("zaloha"), nZaloha}});
    if (r.RowCount() == 0)
      throw EKolmar(QStringLiteral("Doklad zálohy neexistuje !"));
    const Currency K = r.AsCurrency(0, 0), N = r.AsCurrency(0, 1).Round(0, Currency::TRound::HalfEven);
    const Currency nZaloha_ = r.AsCurrency(0, 2), nZalohaCM = r.AsCurrency(0, 3);
    const Currency nCerp = r.AsCurrency(0, 4), nCerpCM = r.AsCurrency(0, 5);
    const Currency D = nSuma; // amounts are exact to four decimals already
    // An advance can give no more than it holds and take back no more than was drawn:
    // either would leave a drawn amount the advance never had.
    if (D > Currency() && D + nCerpCM > nZalohaCM)
      throw EKolmar(QStringLiteral("Čerpanie presahuje nevyčerpanú sumu zálohy !"));
    if (D < Currency() && D + nCerpCM < Currency())
      throw EKolmar(QStringLiteral("Vrátenie presahuje vyčerpanú sumu zálohy !"));
    // The movement in the main currency. Take an advance of 100.00 in foreign currency worth
    // 92.35, with 66.67 drawn as 61.57. Drawing the last 33.33 gives 92.35 - 61.57 = 30.78 without
    // converting, and giving back all 66.67 gives -61.57. Either way both drawn amounts end
    // together, at the full sum or at zero. Only a movement in between is converted by the
    // advance's own rate.
    Currency T;
    if (JeHlavnaMena(nMena))
      T = D;
    else if (D >= Currency() && D + nCerpCM == nZalohaCM)
      T = nZaloha_ - nCerp; // the last draw takes the rest: no rounding rest stays
    else if (D < Currency() && D + nCerpCM == Currency())
      T = -nCerp; // all given back
    else
      T = PrepocetNaHlavnuMenu(D, K, N);
    Currency W;
    // With a VAT of -20.00 on the line, a draw adds 20.00 to the drawn VAT and a return takes
    // 20.00 off. When bSDPH is false W stays 0.
    if (bSDPH) {
      W = DPHDokladu(nPrvDoklad, nPrvRiadok);
      if (T > Currency())
        W = -W; // drawing lines carry negative amounts and VAT
    }
    // Catches a movement of zero and one too small to show in the main currency: 0.004 rounds to
    // 0.00 and is refused.
    if (T.RoundHalfUp(2) == Currency())
      throw EKolmar(QStringLiteral("Interná chyba, nulová suma čerpania !"));
    const std::unique_ptr<TSYS_Zaznam> zZaloha = CreateTriedaZaznam(nTriedaZaloh);
    if (!zZaloha->FRetrieve(nZaloha))
      throw EKolmar(sUlozenieZalohy);
    zZaloha->Hlavicka.Edit();
    const Currency nNoveCerp = zZaloha->Pole("SUMA_CERP").AsCurrency() + T;
    const Currency nNoveCerpCM = zZaloha->Pole("SUMA_CERP_CM").AsCurrency() + D;
    zZaloha->Pole("SUMA_CERP").SetAsCurrency(nNoveCerp);
    zZaloha->Pole("SUMA_CERP_CM").SetAsCurrency(nNoveCerpCM);
    TSYS_Field& dphCerp = zZaloha->Pole("SUMA_DPH_CERP");
    // At both ends the drawn VAT is set, not added up, so rounding differences of the lines
    // vanish. With a VAT of 20.00, 13.33 already drawn and a last line of 6.66, the result is
    // 20.00 and not 19.99. When everything has been given back it is 0.
    if (nNoveCerpCM.RoundHalfUp(2) == zZaloha->Pole("SUMA_CM").AsCurrency().RoundHalfUp(2))
      dphCerp.SetAsCurrency(zZaloha->Pole("SUMA_DPH").AsCurrency());
    else if (nNoveCerpCM.RoundHalfUp(2) == Currency())
      dphCerp.SetAsCurrency(Currency());
    else
      dphCerp.SetAsCurrency(dphCerp.AsCurrency() + W);
    if (!zZaloha->FUpdate(true))
      throw EKolmar(sUlozenieZalohy);
    nSumaTM = T;
    return true;
  });
}

// Only describes the read, without running it; ParujUhrady executes it. A payment is waiting while
// its paired document is empty or 0. Partner, symbol and currency must be equal, and a payment
// with any of them NULL never matches. The fixed order decides in which sequence the user is
// asked, and the rows are locked for the transaction.
TSYS_Connection::TRead CitanieCakajucichUhrad(const TSYS_DataSet& hlavicka, const QString& sTyp) {
  return {QStringLiteral("SELECT prv_doklad, prv_riadok, suma, suma_cm, mena, cislo_subjektu FROM ksz.uhrady "
                         "WHERE partner = :partner AND parznak = :parznak AND mena = :mena AND coalesce(parovy, 0) = 0 "
                         "AND typ = :typ ORDER BY cislo_subjektu FOR UPDATE"),
          {{QStringLiteral("partner"), hlavicka.FieldByName("PARTNER").AsInteger()},
           {QStringLiteral("parznak"), hlavicka.FieldByName("PARZNAK").AsString()},
           {QStringLiteral("mena"), hlavicka.FieldByName("MENA").AsInteger()},
           {QStringLiteral("typ"), sTyp}},
          {},
          {}};
}

int ParujUhrady(TSYS_SubjektForm& frmDoklad, const QString& sTyp) { return ParujUhrady(frmDoklad.Hlavicka, sTyp); }

// Returns 0 after a failure, 1 when nothing was paired and 2 when at least one payment was. The
// user is asked about each candidate in turn, and everything answered with yes is saved or undone
// together.
int ParujUhrady(const TSYS_DataSet& hlavicka, const QString& sTyp) {
  int nVysledok = 1;
  // Reports first and then throws EAbort, which marks the failure as reported already and leaves
  // the transaction, undoing the payments paired earlier in the loop.
  const auto odmietni = [](const char* sSprava) {
    SYS_Error->SetFail(QString::fromUtf8(sSprava));
    throw EAbort();
  };
  // One transaction: the candidates stay locked while the user is asked about them,
  // so nobody pairs one of them meanwhile.
  const bool bOk = SYS_ConnectionForm->RunInTransaction(QStringLiteral("Chyba pri párovaní faktúry !"), [&] {
    const int nFaktura = hlavicka.FieldByName("CISLO_SUBJEKTU").AsInteger();
    // The invoice's class serves only a payment in a foreign currency.
    std::optional<int> trieda;
    // The class is looked up at the first foreign payment and kept for the following ones.
    const auto triedaFaktury = [&] {
      if (!trieda)
        trieda = GetTriedaSubjektu(nFaktura);
      return *trieda;
    };
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(CitanieCakajucichUhrad(hlavicka, sTyp));
    for (int i = 0; i < r.RowCount(); ++i) {
      const int nPrvDoklad = int(r.AsInteger(i, 0)), nPrvRiadok = int(r.AsInteger(i, 1)), nMena = int(r.AsInteger(i, 4));
      const Currency nSuma = r.AsCurrency(i, 2), nSumaCM = r.AsCurrency(i, 3);
      const bool bHlavna = JeHlavnaMena(nMena);
      QString sOtazka = QStringLiteral("Doklad ") + GetReferSubjektu(nPrvDoklad) + QStringLiteral(" riadok ") +
                        QString::number(nPrvRiadok) + QStringLiteral(" na sumu ") + Suma(nSuma);
      if (!bHlavna)
        sOtazka += QStringLiteral(" ( ") + Suma(nSumaCM) + QLatin1Char(' ') + GetReferSubjektu(nMena) + QStringLiteral(" )");
      // Any answer but yes leaves the payment waiting, and the next one is offered.
      if (SYS_Prompter().Question(sOtazka + QStringLiteral(" je úhradou uvedenej faktúry ?")) != TAnswer::Yes)
        continue;
      // The exchange difference against the invoice's rate; paying the whole unpaid
      // rest, as the payments paired before it left it, leaves no rounding rest in
      // the main currency.
      Currency X;
      // If the invoice still lacks 100.00 in foreign currency, carried as 92.35, and the payment
      // brings 100.00 worth 92.50, A is 92.35 and the difference 0.15. A payment of another size
      // is converted by the invoice's rate. In the main currency X stays 0.
      if (!bHlavna) {
        const Currency A = GetTriedaVarN(triedaFaktury(), nFaktura, QStringLiteral("neuhr_suma_cm")) == nSumaCM
                               ? GetTriedaVarN(triedaFaktury(), nFaktura, QStringLiteral("neuhr_suma"))
                               : PrepocetNaHlavnuMenu(nSumaCM, hlavicka.FieldByName("KURZ").AsCurrency(), hlavicka.FieldByName("POCET_MENY").AsCurrency());
        X = nSuma - A;
      }
      {
        const std::unique_ptr<TSYS_Zaznam> zUhrada = CreateTriedaZaznam(nTriedaUhrad);
        if (!zUhrada->FRetrieve(int(r.AsInteger(i, 5))))
          odmietni("Nepodarilo sa aktualizovať úhradu faktúry !");
        zUhrada->Hlavicka.Edit();
        // The pairing is kept in two places, in the payment record here and in the paying line of
        // its source document below; a change to one has to be made in the other too.
        zUhrada->Pole("PAROVY").SetAsInteger(nFaktura);
        zUhrada->Pole("KURZ_ROZ").SetAsCurrency(X);
        if (!zUhrada->FUpdate(true))
          odmietni("Nepodarilo sa aktualizovať úhradu faktúry !");
      }
      // Set as soon as the payment record is saved, so the payment counts as paired even if its
      // source document has no line of that number.
      nVysledok = 2;
      // The paying line, through its document's record: no window is built for it.
      const std::unique_ptr<TSYS_Zaznam> pPrvotny = CreateTriedaZaznam(GetTriedaSubjektu(nPrvDoklad));
      auto* pDoklad = dynamic_cast<TSYS_DokladZaznam*>(pPrvotny.get());
      if (!pDoklad || !pDoklad->FRetrieve(nPrvDoklad))
        odmietni("Nepodarilo sa aktualizovať prvotný doklad úhrady faktúry !");
      if (!pDoklad->Polozka.Locate(QStringLiteral("RIADOK"), nPrvRiadok))
        continue;
      pDoklad->Polozka.Edit();
      pDoklad->Polozka.FieldByName(QStringLiteral("PAROVY")).SetAsInteger(nFaktura);
      if (!pDoklad->FUpdate(false))
        odmietni("Nepodarilo sa aktualizovať prvotný doklad úhrady faktúry !");
    }
  });
  // A failure gives 0 even when nVysledok already says 2, because those pairings were undone with
  // the transaction.
  return bOk ? nVysledok : 0;
}
