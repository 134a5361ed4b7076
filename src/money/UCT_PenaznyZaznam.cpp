/*
 * Checks, saves, pairs and deletes the lines of a money document and keeps the advance, VAT and
 * payment registers in step with them. A typed symbol leads to an open invoice, whose unpaid sum,
 * symbol and partner then fill the line. On saving, the operation code decides whether the line
 * writes a payment record or a VAT record. On deletion one shared routine undoes these records,
 * whether a single line or a whole document goes. Failures are reported through SYS_Error and
 * returned as false, or as -1 by the search.
 */
#include "money/UCT_PenaznyZaznam.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

bool TUCT_PenaznyZaznam::Cudzia() const {
  return Hlavicka.FieldByName(QStringLiteral("MENA_REFER")).AsString().trimmed() != SYS_Global->GetHlavnaMena();
}

bool TUCT_PenaznyZaznam::KontrolaKurzu(const QDate& dDatum) {
  if (Cudzia())
    return KontrolaKurzuHlavicky();
  if (Pole("DATUM_KURZU").IsNull()) {
    // A field can be set only while its dataset is being edited, and the header may still be in
    // browse state when a line is checked. A rate date already present is left alone.
    if (Hlavicka.State() == TDataSetState::Browse)
      Hlavicka.Edit();
    Pole("DATUM_KURZU").SetAsDate(dDatum);
  }
  return true;
}

bool TUCT_PenaznyZaznam::KontrolaPartnera(const QString& sOperacia) {
  const bool bPartner = PartnerRiadku() > 0;
  const bool bSymbol = !PoleRiadku("PARZNAK").AsString().trimmed().isEmpty();
  if (sOperacia == QLatin1String("R") || sOperacia == QLatin1String("Z")) {
    const QString sZaloha = sOperacia == QLatin1String("R") ? QStringLiteral("prijatú") : QStringLiteral("poskytnutú");
    if (!bPartner)
      return OdmietniPolozku(QStringLiteral("Pre ") + sZaloha + QStringLiteral(" zálohu partner je povinný údaj !"),
                             PolePartnera());
    if (!bSymbol)
      return OdmietniPolozku(
          QStringLiteral("Pre ") + sZaloha + QStringLiteral(" zálohu variabilný symbol je povinný údaj !"),
          QStringLiteral("parznak"));
  }
  if (JeOperaciaUhrady(sOperacia) && !bPartner)
    return OdmietniPolozku(QStringLiteral("Pre inkaso/úhradu bez párového dokladu obchodný partner je povinný údaj !"),
                           PolePartnera());
  if ((sOperacia == QLatin1String("S") || sOperacia == QLatin1String("T")) && PoleRiadku("ZALOHA").AsInteger() <= 0)
    return OdmietniPolozku(QStringLiteral("Pre vrátenie ") +
                               (sOperacia == QLatin1String("S") ? QStringLiteral("poskytnutej")
                                                                : QStringLiteral("prijatej")) +
                               QStringLiteral(" zálohy vyberte prosím zálohový doklad !"),
                           QStringLiteral("zaloha_refer"));
  return true;
}

bool TUCT_PenaznyZaznam::KontrolaCerpanejZalohy(const QString& sOperacia) {
  // Only a stored line can have an advance record drawn from.
  if (!JeOperaciaZalohy(sOperacia) || NovyRiadok())
    return true;
  const bool bPredtym = SYS_Error->Failed();
  if (JeZalohaNecerpana(nCislo_subjektu, PoleRiadku("RIADOK").AsInteger()))
    return true;
  // When the check itself raised an error, that message stays, as it names the real cause. The
  // text about a drawn advance is set when no error was raised, or when one was standing before
  // the call and so says nothing about this line.
  if (bPredtym || !SYS_Error->Failed())
    SYS_Error->SetFail(QStringLiteral("Zo zálohy už bolo čerpané, alebo na ňu už bol vystavený daňový doklad - "
                                      "oprava nie je povolená !"));
  return false;
}

bool TUCT_PenaznyZaznam::CerpajZalohu() {
  const QString sOperacia = Operacia();
  const int nZaloha = PoleRiadku("ZALOHA").AsInteger();
  // Only an insert draws; drawing again when a stored line is edited would take its amount from
  // the advance twice.
  if (sModeP != QLatin1String("I") || nZaloha <= 0 || (sOperacia != QLatin1String("S") && sOperacia != QLatin1String("T")))
    return true;
  // An advance with a tax document is drawn through an invoice only.
  if (GetTriedaVarI(30, nZaloha, QStringLiteral("dan_doklad")) > 0) {
    SYS_Error->SetFail(QStringLiteral("Na zálohu už bol vystavený daňový doklad, čerpanie je možné cez faktúru !"));
    return false;
  }
  Currency nSumaTM;
  if (!UpdateCerpanieZalohy(nZaloha, PoleRiadku("SUMA_R_CM").AsCurrency(), Pole("MENA").AsInteger(), false,
                            nCislo_subjektu, PoleRiadku("RIADOK").AsInteger(), nSumaTM))
    return false;
  // The line keeps the amount the drawing returned beside its own amount in the document's
  // currency.
  PoleRiadku("ZAL_SUMA").SetAsCurrency(nSumaTM);
  return true;
}

bool TUCT_PenaznyZaznam::VymazRiadok(int nDoklad, int nRiadok, const QString& sOperacia, int nZaloha,
                                     const Currency& nSumaCM, int nMena) {
  Currency nVratene;
  // The steps stop at the first failure. Giving back is a drawing with the sign turned: a line
  // that drew 100 passes -100. It depends on nZaloha alone, not on the operation, so a line that
  // drew nothing must carry no advance. The returned amount is not needed, since the line is
  // going.
  return DeleteZaloha(nDoklad, nRiadok, sOperacia) && DeleteSumaDPH(nDoklad, nRiadok) &&
         DeleteUhrada(nDoklad, nRiadok, sOperacia) &&
         (nZaloha <= 0 || UpdateCerpanieZalohy(nZaloha, -nSumaCM, nMena, false, nDoklad, nRiadok, nVratene));
}

bool TUCT_PenaznyZaznam::FBeforeDeletePolozkaInTrans() {
  // The values come from the current line, so this must run while it can still be read;
  // FAfterDeletePolozka recomputes the header's sums afterwards.
  return VymazRiadok(nCislo_subjektu, PoleRiadku("RIADOK").AsInteger(), Operacia(), PoleRiadku("ZALOHA").AsInteger(),
                     PoleRiadku("SUMA_R_CM").AsCurrency(), Pole("MENA").AsInteger());
}

bool TUCT_PenaznyZaznam::FBeforeDelete(int nCislo) {
  // The first guard takes the message with its %1 still open, the second takes it with the
  // document's code filled in.
  return StrazVymazu(nCislo, sChybaVymazu) && ZalohyDovoliaVymaz(nCislo, sChybaVymazu.arg(GetReferSubjektu(nCislo)));
}

bool TUCT_PenaznyZaznam::FBeforeDeleteInTrans(int nCislo) {
  // The callback is given the header h, the lines r and a row index i, and clears that one row. It
  // reads stored rows, not the current record, so the operation code is trimmed here as Operacia()
  // does it.
  return VymazRiadkyDokladu(nCislo, sChybaVymazu, sChybaPoloziekVymazu,
                            [nCislo](const TSYS_Result& h, const TSYS_Result& r, int i) {
                              const auto stlpec = [&r](const char* s) { return r.Column(QString::fromLatin1(s)); };
                              const int nMena = h.RowCount() > 0 ? int(h.AsInteger(0, h.Column(QStringLiteral("mena")))) : 0;
                              return VymazRiadok(nCislo, int(r.AsInteger(i, stlpec("riadok"))),
                                                 r.AsString(i, stlpec("operacia")).trimmed(),
                                                 int(r.AsInteger(i, stlpec("zaloha"))),
                                                 r.AsCurrency(i, stlpec("suma_r_cm")), nMena);
                            });
}

// ---- pairing

int TUCT_PenaznyZaznam::HladajParovy() {
  const QString sOperacia = Operacia();
  const QString sSymbol = PoleRiadku("PARZNAK").AsString().trimmed();
  // Direct lines are searched too, because a match lets VyberParovy turn them into paying ones.
  const bool bPlati = JeOperaciaUhrady(sOperacia) || sOperacia == QLatin1String("+") || sOperacia == QLatin1String("-");
  if (sSymbol.isEmpty() || !bPlati)
    return 0;
  try {
    const QString sTabulka = JePrijem(sOperacia) ? QStringLiteral("ksz.pohladavky_hlavicka")
                                                 : QStringLiteral("ksz.zavazky_hlavicka");
    // Without a partner the condition is left out of the query and the symbol alone must be
    // unique. A negative unpaid sum also counts as open, and an invoice with no type is treated as
    // an ordinary one.
    const int nPartner = PartnerRiadku();
    // The table is one of the two invoice headers, never typed text.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT cislo_subjektu FROM %1 WHERE neuhr_suma_cm <> 0 AND rtrim(parznak) = :symbol "
                       "AND coalesce(typ, '') <> 'Z'%2 LIMIT 2")
            .arg(sTabulka, nPartner > 0 ? QStringLiteral(" AND partner = :partner") : QString()),
        {{QStringLiteral("symbol"), sSymbol}, {QStringLiteral("partner"), nPartner}});
    // Two rows are enough to tell a unique match from an ambiguous one: if three invoices share
    // the symbol, two come back and the result is 0, leaving the choice to the user.
    return r.RowCount() == 1 ? int(r.AsInteger(0, 0)) : 0;
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri hladaní hradeného dokladu, chybové hlásenie: ") +
                       ExceptionText(std::current_exception()));
    return -1;
  }
}

bool TUCT_PenaznyZaznam::VyberParovy(int nDoklad) {
  QString sNazov, sParznak;
  int nPartner = 0;
  Currency nSuma, nSumaCM;
  if (!GetSumaUhrady(nDoklad, Pole("MENA").AsInteger(), DatumKurzuRiadku(), sNazov, sParznak, nPartner, nSuma,
                     nSumaCM)) {
    PoleRiadku("PARZNAK").Clear();
    SetOdkaz(Polozka, QStringLiteral("PAROVY"), 0);
    PoleRiadku("SUMA_R").SetAsCurrency(Currency());
    PoleRiadku("SUMA_R_CM").SetAsCurrency(Currency());
    return false;
  }
  SetOdkaz(Polozka, QStringLiteral("PAROVY"), nDoklad);
  PoleRiadku("SUMA_R").SetAsCurrency(nSuma);
  PoleRiadku("SUMA_R_CM").SetAsCurrency(nSumaCM);
  PoleRiadku("PARZNAK").SetAsString(sParznak);
  PoleRiadku("TEXT_R").SetAsString(sNazov);
  // A partner already entered is kept, even if the paired document has another.
  if (PartnerRiadku() <= 0)
    NastavPartnera(nPartner);
  const QString sOperacia = Operacia();
  if (sOperacia == QLatin1String("+"))
    PoleRiadku("OPERACIA").SetAsString(QStringLiteral("I"));
  else if (sOperacia == QLatin1String("-"))
    PoleRiadku("OPERACIA").SetAsString(QStringLiteral("U"));
  for (const char* s : {"SADZBA", "ZALOHA", "KONTACIA", "UCET", "UTVAR", "OKRUH"})
    SetOdkaz(Polozka, QString::fromLatin1(s), 0);
  PoleRiadku("ZAL_SUMA").SetAsCurrency(Currency());
  // Not every line dataset has this field, so it is looked up first.
  if (TSYS_Field* p = Polozka.FindField(QStringLiteral("SUMA_PARUJ")))
    p->SetAsCurrency(Currency());
  return true;
}

bool TUCT_PenaznyZaznam::UlozSumyRiadku(const QString& sOperacia, std::optional<TPlatenyDoklad>& parovy) {
  if (!KontrolaCerpanejZalohy(sOperacia))
    return false;
  const int nParovy = PoleRiadku("PAROVY").AsInteger();
  // The assignment inside the condition hands the document to the caller and stops the save when
  // it cannot be read. A payment without a paired document leaves parovy untouched.
  if (JeOperaciaUhrady(sOperacia) && nParovy > 0 && !(parovy = PlatenyDoklad(nParovy)))
    return false;
  const QDate dDatum = DatumRiadku();
  if (JeOperaciaUhrady(sOperacia)) {
    // Local copies are passed because SaveUhrada may adjust the amounts; the line takes them back
    // only after it succeeds.
    Currency nSuma = PoleRiadku("SUMA_R").AsCurrency(), nSumaCM = PoleRiadku("SUMA_R_CM").AsCurrency();
    if (!SaveUhrada(sOperacia, nCislo_subjektu, PoleRiadku("RIADOK").AsInteger(), PartnerRiadku(),
                    PoleRiadku("PARZNAK").AsString(), nSuma, nSumaCM, Pole("MENA").AsInteger(), DatumKurzuRiadku(),
                    parovy ? &*parovy : nullptr, dDatum))
      return false;
    PoleRiadku("SUMA_R").SetAsCurrency(nSuma);
    PoleRiadku("SUMA_R_CM").SetAsCurrency(nSumaCM);
    return true;
  }
  // A closed VAT period keeps the line's VAT code and amounts as they are.
  if (PoUzavierkeDPHRiadku())
    return true;
  TSumaDPHRiadku r;
  // With bZnamienkoSmeru unset a Z line is recorded with "+", and only a "-" line with "-".
  const bool bMinus = oPolia.bZnamienkoSmeru ? JeVydavok(sOperacia) : sOperacia == QLatin1String("-");
  r.sZnamienko = bMinus ? QStringLiteral("-") : QStringLiteral("+");
  r.dDatumDPH = r.dDatumKurzu = dDatum;
  r.bSDPH = oPolia.bSDPH;
  // The VAT period must be found first, as it fills the month, year and correction flag that
  // SaveSumaDPH stores.
  return GetObdobieDPH(r.sAktMesiac, r.sAktRokDPH, r.bOpravneObd, dDatum) && SaveSumaDPH(r);
}

// ---- the line's closed-period check asked in the save's first trip

QList<TSYS_Connection::TRead> TUCT_PenaznyZaznam::CitaniaUlozenia() const {
  // The save of such a line returns before the VAT step, so nothing is read ahead for it.
  if (Polozka.Active() && JeOperaciaUhrady(Polozka.FieldByName("OPERACIA").AsString().trimmed()))
    return {};
  QList<TSYS_Connection::TRead> a = CitanieUzavierkyRiadku();
  // A line of a VAT code reads the code's rows for its VAT record.
  if (const int nSadzba = Polozka.Active() ? Polozka.FieldByName("SADZBA").AsInteger() : 0; !a.isEmpty() && nSadzba > 0)
    a.append(CitanieKoduDPH(nSadzba));
  return a.isEmpty() ? KodDPHNovehoDokladu() : a;
}
