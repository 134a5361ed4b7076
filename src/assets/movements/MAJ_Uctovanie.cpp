/*
 * Checks whether a movement kind can be used with a department and turns the amounts of a movement
 * into accounting records. The kind holds up to four item codes, HodnotaPolozky picks the amount
 * for each, and the posting rule of the kind and department gives the accounts. The writer does
 * not report a missing rule: it then writes nothing and succeeds, so a caller that needs the rule
 * must run KontrolaUctovaniaPohybu first. Database errors are caught here, reported through
 * SYS_Error and returned as false.
 */
#include "assets/movements/MAJ_Uctovanie.h"

#include "assets/movements/MAJ_PohybyZaznam.h"
#include "assets/movements/MAJ_UctDoklZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"

namespace {

QString Uvodzovky(const QString& s) { return QLatin1Char('"') + s.trimmed() + QLatin1Char('"'); }

// The kind of type "10" whose rule posts the later depreciation: the first posted one
// by code, then record number, so that every run takes the same.
const char* sAutomatickyOdpis = "SELECT p.cislo_subjektu FROM ksz.maj_pohyby p JOIN ksz.subjekty s USING (cislo_subjektu) "
                                "WHERE p.typ = '10' AND p.uctovny = 'A' ORDER BY s.refer, p.cislo_subjektu LIMIT 1";

} // namespace

// Codes "06" to "08" share the change of the monthly depreciation: from 100 to 80 it is -20, so
// "06" gives -20, "07" gives 0 and "08" gives -20. From 80 to 100 they give 20, 20 and 0. A kind
// can thus post rises and falls to different accounts.
Currency HodnotaPolozky(const QString& sKod, const TMAJ_SumyPohybu& a) {
  const Currency nZmena = a.nMesacnyPo - a.nMesacnyPred;
  const int n = sKod.trimmed().toInt();
  // The length is tested too, so "1" or "001" is no code and gives 0, as an empty item does.
  switch (sKod.trimmed().size() == 2 ? n : 0) {
  case 1: return a.nVstCenaPred;
  case 2: return a.nOpravky;
  case 3: return a.nZostCena;
  case 4: return a.nVstCenaPo - a.nVstCenaPred;
  case 5: return a.nMesacnyPred;
  case 6: return nZmena;
  case 7: return nZmena > Currency() ? nZmena : Currency();
  case 8: return nZmena < Currency() ? nZmena : Currency();
  case 9: return a.nOd11;
  default: return Currency();
  }
}

bool KontrolaUctovaniaPohybu(int nPohyb, int nOdbor, bool bHlasit) {
  if (SYS_Global->IsJU())
    return true;
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    const TSYS_Result r = c.Exec(
        QStringLiteral("SELECT p.uctovny, EXISTS (SELECT 1 FROM ksz.maj_uctovanie_pohybov u WHERE u.maj_pohyb = p.cislo_subjektu "
                       "AND u.maj_odbor = :odbor) FROM ksz.maj_pohyby p WHERE p.cislo_subjektu = :pohyb"),
        {{QStringLiteral("pohyb"), nPohyb}, {QStringLiteral("odbor"), nOdbor}});
    // The EXISTS result is read as the text "True". A kind that is not found falls through and
    // counts as not usable.
    if (r.RowCount() > 0 && (r.AsString(0, 0).trimmed() == QLatin1String("N") || r.AsString(0, 1) == QLatin1String("True")))
      return true;
    // bHlasit silences only the missing rule; a database error below is reported in either case.
    if (bHlasit)
      SYS_Error->SetFail(QStringLiteral("Pre pohyb ") + Uvodzovky(GetReferSubjektu(nPohyb)) + QStringLiteral(" a odbor ") +
                         Uvodzovky(GetReferSubjektu(nOdbor)) + QStringLiteral(" nie je nastavený spôsob účtovania !"));
    return false;
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri kontrole účtovania pohybu a odboru !\r\rChybové hlásenie:\r") +
                       ExceptionText(std::current_exception()));
    return false;
  }
}

bool UlozUctovnyZaznamMajetku(const TMAJ_Pohyb& m, const TMAJ_SumyPohybu& a) {
  if (SYS_Global->IsJU())
    return true;
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    // The kind, and the rule of its pair (of the automatic depreciation's kind for a
    // later depreciation), in one statement.
    const TSYS_Result r = c.Exec(
        QStringLiteral("SELECT p.uctovny, p.polozka1, p.polozka2, p.polozka3, p.polozka4, u.pol1_md, u.pol1_dal, "
                       "u.pol2_md, u.pol2_dal, u.pol3_md, u.pol3_dal, u.pol4_md, u.pol4_dal "
                       "FROM ksz.maj_pohyby p LEFT JOIN ksz.maj_uctovanie_pohybov u ON u.maj_odbor = :odbor AND "
                       "u.maj_pohyb = CASE WHEN p.typ = '12' THEN (%1) ELSE p.cislo_subjektu END "
                       "WHERE p.cislo_subjektu = :pohyb")
            .arg(QLatin1String(sAutomatickyOdpis)),
        {{QStringLiteral("pohyb"), m.nPohyb}, {QStringLiteral("odbor"), m.nOdbor}});
    // An unknown or unposted kind has nothing to write, which is a success.
    if (r.RowCount() == 0 || r.AsString(0, 0).trimmed() == QLatin1String("N"))
      return true;
    // One record object for the movement, started anew for each record it writes.
    TMAJ_UctDoklZaznam z;
    z.bCisloPriUlozeni = true;
    z.bBezVerzie = true;
    z.Vytvor();
    for (int i = 1; i <= 4; ++i) {
      // The accounts follow the kind's five columns in pairs: debit at 3 + 2i, credit at 4 + 2i,
      // so item 1 uses 5 and 6 and item 4 uses 11 and 12. Without a rule the LEFT JOIN gives
      // NULLs, read as 0, and each item is skipped.
      const int nMd = r.IsNull(0, 3 + 2 * i) ? 0 : int(r.AsInteger(0, 3 + 2 * i));
      const Currency nHodnota = HodnotaPolozky(r.AsString(0, i), a);
      if (nMd <= 0 || nHodnota == Currency())
        continue;
      // The record object is reused, so it must be reset before each item or values of the
      // previous one could remain.
      if (!z.FReset(TMAJ_UctDoklZaznam::nTrieda))
        throw EKolmar(QStringLiteral("Nepodarilo sa uložiť účtovný záznam majetku !"));
      // Sets a link only for a positive number; a missing machine or employee leaves the field as
      // the reset left it, not 0.
      const auto Cislo = [&z](const char* sPole, int n) {
        if (n > 0)
          z.Pole(sPole).SetAsInteger(n);
      };
      Cislo("karta", m.nKarta);
      z.Pole("polozka").SetAsInteger(i);
      z.Pole("mesiac").SetAsInteger(m.dDatum.month());
      z.Pole("datum").SetValue(m.dDatum);
      // The movement's own kind is stored, even where a type "12" took its accounts from another
      // kind's rule.
      Cislo("maj_pohyb", m.nPohyb);
      z.Pole("hodnota").SetAsCurrency(nHodnota);
      Cislo("md", nMd);
      Cislo("dal", r.IsNull(0, 4 + 2 * i) ? 0 : int(r.AsInteger(0, 4 + 2 * i)));
      z.Pole("doklad").SetAsString(m.sDoklad);
      Cislo("maj_odbor", m.nOdbor);
      Cislo("utvar", m.nUtvar);
      Cislo("okruh", m.nOkruh);
      Cislo("pracovnik", m.nPracovnik);
      Cislo("stroj", m.nStroj);
      // Throwing ends the loop at once; the handler below turns it into a reported failure.
      if (!z.FUpdate(true))
        throw EKolmar(QStringLiteral("Nepodarilo sa uložiť účtovný záznam majetku !"));
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri uložení účtovného záznamu majetku !\r\rChybové hlásenie:\r") +
                       ExceptionText(std::current_exception()));
    return false;
  }
}

int PohybAutomatickehoOdpisu() { return PrvyUctovnyPohyb(QStringLiteral("10")); }

int PrvyUctovnyPohyb(const QString& sTyp) {
  // The filter and order must stay equal to those of sAutomatickyOdpis, or the kind returned for
  // type "10" could differ from the one whose rule the writer uses.
  const QVariant v = SYS_ConnectionForm->SQLConnect.Value(
      QStringLiteral("SELECT p.cislo_subjektu FROM ksz.maj_pohyby p JOIN ksz.subjekty s USING (cislo_subjektu) "
                     "WHERE p.typ = :typ AND p.uctovny = 'A' ORDER BY s.refer, p.cislo_subjektu LIMIT 1"),
      {{QStringLiteral("typ"), sTyp}});
  // No matching kind gives an invalid or null value, returned as 0.
  return v.isValid() && !v.isNull() ? v.toInt() : 0;
}
