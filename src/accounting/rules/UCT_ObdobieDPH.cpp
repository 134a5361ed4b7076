#include "accounting/rules/UCT_ObdobieDPH.h"

#include "accounting/rules/UCT_PravidlaDPH.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"

namespace {

QString RokText(const QDate& dDatum) { return QString::number(dDatum.year()); }

bool JeMesacnyPlatca(const QString& sRok = QString()) {
  return SYS_Global->GetLokalVar(SYS_Global->srMesacnyPlatca, sRok) == QLatin1String("A");
}

QString DanoveObdobie(const QString& sRok) { return SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie, sRok); }

// A day of the choice window (1..31); 0 when the window is off.
int DenOkna(const QString& sParameter) {
  return StrToIntDef(PadLeft(SYS_Global->GetLokalVar(sParameter), 2, QStringLiteral("0")), 0);
}

// Asks which of the two periods holds; true for the delivery date's.
bool VyberObdobiaDodania(const QDate& dDodania, const QDate& dDruhy) {
  const bool bMesacny = JeMesacnyPlatca();
  return SYS_Prompter().FirstPeriod(NazovObdobiaDPH(dDodania, bMesacny), NazovObdobiaDPH(dDruhy, bMesacny));
}

// A record of period sDphMesiac with correction flag sOpravne lies in a closed VAT
// period of a year whose first open period is sObdobie.
bool JeZaznamVUzavretom(const QString& sDphMesiac, const QString& sOpravne, const QString& sObdobie) {
  if (sOpravne.trimmed() == QLatin1String("A"))
    return false;
  const int nObdobie = StrToIntDef(sObdobie.trimmed(), 0);
  if (JeRokUzavretyDPH(nObdobie))
    return true;
  // The first year knows no closed periods; asked only of a record before the open one.
  return JePredObdobim(sDphMesiac.trimmed(), nObdobie) && !JeRokPocStavu();
}

// The first VAT record's date that the check of a transaction read, for the same
// transaction's save, which asks it again to tell whether the records move.
struct TPrvyZaznam {
  quint64 nSession = 0, nTransakcia = 0;
  int nDoklad = 0;
  QDate dDatum;
};
TPrvyZaznam& PrvyZaznam() {
  static TPrvyZaznam p;
  return p;
}

// Whether the first VAT record of the document lies before the open period of its
// year; the first decides. Inside a transaction every VAT record of the document is
// locked, or, for a line's save (bRiadok), which locks the line's own record as it
// writes it, only the first: found by the document's index by record number, so
// that a line of a long document costs what a line of a short one does. Outside a
// transaction the locks end with the statement, which reads only the first record.
// The year's parameter row of that record comes in the same statement, read as GetLokalVar
// reads it: inside a transaction it is kept for the parameters the caller's save
// asks next (the VAT period of its date). Outside a transaction the statement is a
// transaction of its own, which holds the locks while it runs; as it only reads and
// locks, its end need not wait for the disk (set_config with is_local ends with it).
TSYS_Connection::TRead CitanieUzavierky(int nDoklad, bool bRiadok, bool bVlastna) {
  const QString sRok = QStringLiteral("coalesce(s.dph_rok, CAST(:rok AS integer))");
  const bool bZamok = !SYS_Global->bReadOnly;
  // Only the first record, or all of the document's, the first of them first.
  const QString sZaznamy =
      bVlastna || bRiadok
          ? QStringLiteral("(SELECT * FROM ksz.suma_dph WHERE prv_doklad = :doklad ORDER BY cislo_subjektu LIMIT 1%1) s "
                           "LEFT JOIN LATERAL (%2) p ON true")
                .arg(bZamok ? QStringLiteral(" FOR UPDATE") : QString(), TSYS_Global::LokalParamRoka(sRok))
          : QStringLiteral("ksz.suma_dph s LEFT JOIN LATERAL (%1) p ON true WHERE s.prv_doklad = :doklad "
                           "ORDER BY s.cislo_subjektu%2")
                .arg(TSYS_Global::LokalParamRoka(sRok), bZamok ? QStringLiteral(" FOR UPDATE OF s") : QString());
  // Read on its own, after a save has committed, it tells too whether a payment is paired
  // with the document (kolmar_uhrada): another session's pairing is seen as of then.
  return {QStringLiteral("SELECT p.*, s.dph_mesiac AS kolmar_mesiac, s.opravne AS kolmar_opravne, s.datum AS kolmar_datum, "
                         "s.dph_rok AS kolmar_dph_rok, %1 AS kolmar_rok%2 FROM %3")
              .arg(sRok,
                   bVlastna ? QStringLiteral(", set_config('synchronous_commit', 'off', true), EXISTS (SELECT 1 FROM "
                                             "ksz.uhrady u WHERE u.parovy = :doklad) AS kolmar_uhrada")
                            : QString(),
                   sZaznamy),
          {{QStringLiteral("doklad"), nDoklad}, {QStringLiteral("rok"), SYS_Global->sRok.toInt()}},
          {},
          {}};
}

bool JeZaznamPoUzavierke(int nDoklad, bool bRiadok) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const bool bVlastna = !c.InTransaction();
  const bool bZamok = !SYS_Global->bReadOnly;
  const TSYS_Connection::TRead citanie = CitanieUzavierky(nDoklad, bRiadok, bVlastna);
  const TSYS_Result r = c.Exec(citanie);
  // Read under the lock of the first record: it holds until the transaction ends.
  if (!bVlastna && bZamok)
    PrvyZaznam() = {c.Session(), c.Transakcia(), nDoklad,
                    r.RowCount() == 0 ? QDate() : r.Value(0, r.Column(QStringLiteral("kolmar_datum"))).toDate()};
  if (r.RowCount() == 0)
    return false;
  const auto pole = [&r](const char* s) { return r.AsString(0, r.Column(QString::fromLatin1(s))); };
  if (!bVlastna)
    SYS_Global->PrecitanyLokalParam(int(r.AsInteger(0, r.Column(QStringLiteral("kolmar_rok")))), r);
  return JeZaznamVUzavretom(pole("kolmar_mesiac"), pole("kolmar_opravne"), pole("danove_obdobie"));
}

} // namespace

std::optional<QDate> PrvyZaznamDPHTransakcie(int nDoklad) {
  const TPrvyZaznam& p = PrvyZaznam();
  const TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  if (c.Transakcia() == 0 || p.nTransakcia != c.Transakcia() || p.nSession != c.Session() || p.nDoklad != nDoklad)
    return std::nullopt;
  return p.dDatum;
}

void ZapisanyZaznamNovehoDokladu(int nDoklad, const QDate& dDatum) {
  const TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // The numbers a save reserves go up in the order its records take them.
  if (c.Transakcia() != 0 && !PrvyZaznamDPHTransakcie(nDoklad).value_or(QDate()).isValid())
    PrvyZaznam() = {c.Session(), c.Transakcia(), nDoklad, dDatum};
}

void PresunutyZaznamDPH(int nDoklad, const QDate& dDatum) {
  if (PrvyZaznamDPHTransakcie(nDoklad).value_or(QDate()).isValid())
    PrvyZaznam().dDatum = dDatum;
}

bool JeZaznamDPHPoUzavierke(const QString& sDphMesiac, const QString& sDphRok, const QString& sOpravne) {
  return JeZaznamVUzavretom(sDphMesiac, sOpravne, DanoveObdobie(sDphRok));
}

bool JeMimoRoka(const QDate& dDatum) { return dDatum.year() != SYS_Global->sRok.toInt(); }

bool JePoUzavierkeDPH(int nDoklad, bool bRiadok) {
  if (nDoklad < 1)
    return false; // a document not yet saved has no VAT record
  // A failure reported while checking counts as closed; one reported before does not.
  const bool bUzZlyhalo = SYS_Error->Failed();
  try {
    return JeZaznamPoUzavierke(nDoklad, bRiadok) || (!bUzZlyhalo && SYS_Error->Failed());
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri kontrole uzávierky DPH !"), ExceptionText(std::current_exception())));
    return true;
  }
}

bool KontrolaRokaDPH(const QDate& dDatum, bool bNahravanie) {
  if (bNahravanie && !JeMimoRoka(dDatum))
    return true;
  const QString sObdobie = DanoveObdobie(RokText(dDatum));
  if (sObdobie != QLatin1String("500") && sObdobie != QLatin1String("013"))
    return true;
  const QString sZakaz = bNahravanie ? QStringLiteral("nahrávanie dokladov do tohto obdobia nie je povolené !")
                                     : QStringLiteral("nahrávanie alebo zmena dokladov s kódom DPH nie je povolené !");
  SYS_Error->SetFail(QStringLiteral("Posledné daňové obdobie roka ") + RokText(dDatum) + QStringLiteral(" je uzavreté, ") +
                     sZakaz);
  return false;
}

bool JeIneObdobieDPH(const QDate& dDatum1, const QDate& dDatum2) {
  return JeIneObdobie(dDatum1, dDatum2, JeMesacnyPlatca());
}

QDate UpresniDatumDPH(const QDate& dDodania, const QDate& dDatum2) {
  if (!JeIneObdobieDPH(dDodania, dDatum2))
    return QDate();
  return VyberObdobiaDodania(dDodania, dDatum2) ? dDodania : dDatum2;
}

QDate UpresniDatumDPHFD(const QDate& dEvidencie, const QDate& dDodania) {
  const std::optional<QDate> dDatum =
      DatumDPHPrijatejFaktury(dEvidencie, dDodania, DenOkna(SYS_Global->srFD_od), DenOkna(SYS_Global->srFD_do),
                              JeIneObdobieDPH(dDodania, dEvidencie));
  if (dDatum)
    return *dDatum;
  return VyberObdobiaDodania(dDodania, dEvidencie) ? dDodania : dEvidencie;
}

bool KontrolaObdobiaDPH(const QDate& dDatumDPH, const QString& sStrana) {
  if (SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY")) == QLatin1String("A"))
    return true;
  const QString sRok = RokText(dDatumDPH);
  const int nObdobie = StrToIntDef(DanoveObdobie(sRok), 0);
  if (!KontrolaRokaDPH(dDatumDPH, false))
    return false;
  const bool bMesacny = JeMesacnyPlatca(sRok);
  const int nPoradie = PorovnajSObdobim(dDatumDPH, nObdobie, bMesacny);
  if (nPoradie == 0)
    return true;
  const QString sOtazka = OtazkaObdobiaDPH(dDatumDPH, nObdobie, bMesacny, sStrana == QLatin1String("VYS"), nPoradie);
  return SYS_Prompter().WarningQuestion(sOtazka) == TAnswer::Yes;
}

QDate GetDatumDodania(const QDate& dDefault, int nId) {
  if (nId < 1)
    return dDefault;
  const int nTrieda = GetTriedaSubjektu(nId);
  if (nTrieda == 0)
    return QDate();
  return GetTriedaVarD(nTrieda, nId, QStringLiteral("d_dodania")).date();
}

TSYS_Connection::TRead CitanieObdobiaDokladu(int nDoklad) {
  return CitanieUzavierky(nDoklad, false, !SYS_ConnectionForm->SQLConnect.InTransaction());
}

// ---- the line's check asked in its save's first trip

TSYS_Connection::TRead CitanieUzavierkyDPHRiadku(int nDoklad) { return CitanieUzavierky(nDoklad, true, false); }
