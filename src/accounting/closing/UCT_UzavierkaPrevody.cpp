/*
 * Moves ledger balances to the closing accounts by adding equal amounts to opposite sides of two
 * ledger rows. Ucet and Riadok find or create the account and its row, Pripocitaj adds the
 * amounts, and PrevodSkupin combines them for a whole range of account classes. The transfer of
 * 710000 to 702000 depends on the row and balance that the cost and revenue transfer left on
 * 710000, so it has to run after it. New accounts and rows are saved through the two records held
 * by reference, which are reset for each new one.
 */
#include "accounting/closing/UCT_UzavierkaPrevody.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Params.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

namespace {

// The query in PrevodSkupin repeats this 17 as a literal when it looks up account names, so the
// two must change together.
constexpr int nZlozkaRozvrh = 17;
constexpr int nZlozkaMsuc = 24;

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

const QString sChybaRozvrh = QStringLiteral("Chyba pri uložení záznamu do účtovného rozvrhu !");
const QString sChybaMsuc = QStringLiteral("Chyba pri uložení záznamu do matričného súboru !");

} // namespace

// Name, asset flag and the temporary mark apply only when the account is created; an existing
// account is returned unchanged. If several share the number, the lowest cislo_subjektu is taken,
// so repeated calls settle on the same one.
int TUCT_UzavierkaPrevody::Ucet(const QString& sRefer, const QString& sNazov, const QString& sAktivum, bool bDocasny) {
  const QVariant nUcet = Work().Value(QStringLiteral("SELECT r.cislo_subjektu FROM ksz.uctovny_rozvrh r "
                                                     "JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu "
                                                     "WHERE s.refer = :refer ORDER BY r.cislo_subjektu LIMIT 1"),
                                      {{QStringLiteral("refer"), sRefer}});
  if (nUcet.isValid() && !nUcet.isNull())
    return nUcet.toInt();
  if (!zRozvrh.FReset(nZlozkaRozvrh))
    throw EKolmar(sChybaRozvrh);
  TSYS_DataSet& h = zRozvrh.Hlavicka;
  h.FieldByName(QStringLiteral("refer")).SetAsString(sRefer);
  h.FieldByName(QStringLiteral("nazov")).SetAsString(sNazov);
  for (const char* s : {"p_utvar", "p_okruh", "p_partner", "p_parznak", "p_pracovnik", "p_stroj", "p_skpmat",
                        "p_doklad", "danovy", "ochrana"})
    h.FieldByName(s).SetAsString(QStringLiteral("N"));
  // Anything other than A, including the empty text of a group without a flag, is stored as N.
  h.FieldByName(QStringLiteral("aktivum")).SetAsString(sAktivum == QLatin1String("A") ? sAktivum : QStringLiteral("N"));
  h.FieldByName(QStringLiteral("platnost_od")).SetAsInteger(2000);
  if (bDocasny)
    h.FieldByName(QStringLiteral("vymazat")).SetAsInteger(1);
  if (!zRozvrh.FUpdate(false))
    throw EKolmar(sChybaRozvrh);
  // The number belongs to the record just saved; the next FReset reuses the same object, so it is
  // handed out as a value here.
  return zRozvrh.nCislo_subjektu;
}

// Looks only at year and account, not at the dimensions, so an account kept in several rows gives
// its lowest-numbered one. Callers that need the whole balance must sum the rows themselves, as
// FUzavierka710Na702 does.
int TUCT_UzavierkaPrevody::Riadok(int nUcet, int nRok, bool bDocasny) {
  const QVariant nRiadok = Work().Value(QStringLiteral("SELECT m.cislo_subjektu FROM ksz.msuc m "
                                                       "JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu "
                                                       "WHERE s.rok = :rok AND m.ucet = :ucet "
                                                       "ORDER BY m.cislo_subjektu LIMIT 1"),
                                        {{QStringLiteral("rok"), nRok}, {QStringLiteral("ucet"), nUcet}});
  if (nRiadok.isValid() && !nRiadok.isNull())
    return nRiadok.toInt();
  const QString sRok = QString::number(nRok);
  if (!zMsuc.FReset(nZlozkaMsuc, sRok))
    throw EKolmar(sChybaMsuc);
  TSYS_DataSet& h = zMsuc.Hlavicka;
  h.FieldByName(QStringLiteral("ucet")).SetAsInteger(nUcet);
  for (const char* s : {"utvar", "okruh", "pracovnik", "stroj", "partner", "skpmat", "doklad"})
    h.FieldByName(s).SetAsInteger(0);
  h.FieldByName(QStringLiteral("parznak")).SetAsString(QString());
  // The new row starts from zero on both sides, so its balance afterwards consists only of what
  // Pripocitaj adds.
  for (const char* s : {"md_poc", "dal_poc", "md12", "dal12", "md", "dal"})
    h.FieldByName(s).SetAsCurrency(Currency());
  if (bDocasny)
    h.FieldByName(QStringLiteral("vymazat")).SetAsInteger(1);
  if (!zMsuc.FUpdate(false, sRok))
    throw EKolmar(sChybaMsuc);
  return zMsuc.nCislo_subjektu;
}

// Credit comes first, then debit. The amounts are added, not set, so a second call with the same
// values counts twice: a row with md 500 and md12 0, given a debit of 200, ends with md 700 and
// md12 200. Null columns count as 0.
void TUCT_UzavierkaPrevody::Pripocitaj(int nRiadok, const Currency& nDal, const Currency& nMD) {
  Work().Exec(QStringLiteral("UPDATE ksz.msuc SET dal12 = coalesce(dal12, 0) + :dal, dal = coalesce(dal, 0) + :dal, "
                             "md12 = coalesce(md12, 0) + :md, md = coalesce(md, 0) + :md WHERE cislo_subjektu = :cs"),
              {{QStringLiteral("dal"), CurrVar(nDal)}, {QStringLiteral("md"), CurrVar(nMD)},
               {QStringLiteral("cs"), nRiadok}});
}

// One statement sums the year's rows per synthetic account; each group then gets its
// temporary account and row, and the closing account receives the counter-entries
// of all groups at once.
void TUCT_UzavierkaPrevody::PrevodSkupin(const QString& sKonecny, const QString& sPripona, const QString& sTriedy,
                                         bool bNulove, const QString& sPopis) {
  const TSYS_Teplomer teplomer(sPopis);
  teplomer.Pozicia(1);
  const int nRok = SYS_Global->sRok.toInt();
  const QString sNazovKonecneho = sKonecny == QLatin1String("702000") ? QStringLiteral("Konečný účet súvahový")
                                                                       : QStringLiteral("Účet ziskov a strát");
  // The closing accounts begin with 7, a class that neither caller passes, so they do not enter
  // the groups summed below.
  const int nKonecny = Ucet(sKonecny, sNazovKonecneho, sKonecny == QLatin1String("702000") ? QStringLiteral("A")
                                                                                           : QStringLiteral("N"),
                            true);
  const int nRiadokKonecneho = Riadok(nKonecny, nRok, true);
  // Accounts 221001 and 221002 fall into one group 221, whose name comes from the account numbered
  // 221 followed by three dots. Of the flags A and N, max gives N, so one N account makes the
  // whole group N. The left join keeps ledger rows whose account has no chart entry. The sums are
  // read before the loop adds its rows, so the transfers do not change them.
  const TSYS_Result skupiny = Work().Exec(
      QStringLiteral("SELECT g.synt, g.zostatok, g.aktivum, "
                     "(SELECT y.nazov FROM ksz.subjekty y WHERE y.zlozka = 17 AND y.refer = g.synt || '...' "
                     " ORDER BY y.cislo_subjektu LIMIT 1) "
                     "FROM (SELECT left(u.refer, 3) AS synt, sum(coalesce(m.md, 0)) - sum(coalesce(m.dal, 0)) AS zostatok, "
                     "      max(r.aktivum) AS aktivum "
                     "      FROM ksz.msuc m JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu "
                     "      JOIN ksz.subjekty u ON u.cislo_subjektu = m.ucet "
                     "      LEFT JOIN ksz.uctovny_rozvrh r ON r.cislo_subjektu = m.ucet "
                     "      WHERE s.rok = :rok AND strpos(:triedy, left(u.refer, 1)) > 0 GROUP BY 1) g "
                     "ORDER BY 1"),
      {{QStringLiteral("rok"), nRok}, {QStringLiteral("triedy"), sTriedy}});
  Currency nKonecnyMD, nKonecnyDal;
  const int n = skupiny.RowCount();
  for (int i = 0; i < n; ++i) {
    // Adding n / 2 rounds to the nearest percent: three groups show 33, 67 and 100. The loop body
    // does not run for n = 0, so there is no division by zero.
    teplomer.Pozicia(int((100LL * (i + 1) + n / 2) / n));
    const Currency nZostatok = skupiny.AsCurrency(i, 1);
    // Temporary accounts such as 221702 belong to the same group as the accounts they close, so a
    // group already transferred sums to zero and is skipped here unless bNulove is set.
    if (nZostatok == Currency() && !bNulove)
      continue;
    const int nUcet = Ucet(skupiny.AsString(i, 0) + sPripona, skupiny.AsString(i, 3), skupiny.AsString(i, 2), true);
    const int nRiadok = Riadok(nUcet, nRok, true);
    // A debit balance is closed by a credit: md 900 and dal 400 on 221 put 500 on dal of 221702
    // and 500 on md of the closing account.
    if (nZostatok > Currency()) {
      Pripocitaj(nRiadok, nZostatok, Currency());
      nKonecnyMD += nZostatok;
    } else {
      // A balance of -300 on 321 puts 300 on md of 321702, and subtracting the negative raises the
      // closing account's dal by 300. A zero balance, when let through, also comes here and adds
      // nothing.
      Pripocitaj(nRiadok, Currency(), -nZostatok);
      nKonecnyDal -= nZostatok;
    }
  }
  // Debits and credits are kept apart rather than netted, so with the two groups above 702000
  // receives md 500 and dal 300.
  Pripocitaj(nRiadokKonecneho, nKonecnyDal, nKonecnyMD);
}

// Groups with a zero balance are left out, so no temporary account is made for them.
void TUCT_UzavierkaPrevody::FUzavierkaSuvahovychUctov() {
  PrevodSkupin(QStringLiteral("702000"), QStringLiteral("702"), QStringLiteral("01234"), false,
               QStringLiteral("Súvahové účty -> 702 ..."));
}

// Groups with a zero balance are included, so 501 gets its account 501710 even when its costs
// cancel out.
void TUCT_UzavierkaPrevody::FUzavierkaNakladovVynosov() {
  PrevodSkupin(QStringLiteral("710000"), QStringLiteral("710"), QStringLiteral("5689"), true,
               QStringLiteral("Náklady a výnosy -> 710 ..."));
}

// Riadok is called for 702000 only. A missing row of 710000 is not created but reported, since
// without it there is no result to transfer.
void TUCT_UzavierkaPrevody::FUzavierka710Na702() {
  const TSYS_Teplomer teplomer(QStringLiteral("710 -> 702 ..."));
  teplomer.Pozicia(10);
  const int nRok = SYS_Global->sRok.toInt();
  const int n710 = Ucet(QStringLiteral("710000"), QStringLiteral("Účet ziskov a strát"), QStringLiteral("N"), true);
  teplomer.Pozicia(30);
  const int n702 = Ucet(QStringLiteral("702000"), QStringLiteral("Konečný účet súvahový"), QStringLiteral("A"), true);
  teplomer.Pozicia(50);
  const int nRiadok702 = Riadok(n702, nRok, true);
  teplomer.Pozicia(80);
  // Every row of 710000 counts; the transfer is booked on its first row.
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT min(m.cislo_subjektu), sum(coalesce(m.md, 0)) - sum(coalesce(m.dal, 0)) FROM ksz.msuc m "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu WHERE s.rok = :rok AND m.ucet = :ucet"),
      {{QStringLiteral("rok"), nRok}, {QStringLiteral("ucet"), n710}});
  // An aggregate without GROUP BY returns one row even when nothing matches, so it is the null
  // minimum that shows 710000 has no ledger row.
  if (r.RowCount() == 0 || r.Value(0, 0).isNull())
    throw EKolmar(QStringLiteral("Účet 710000 nemá v roku %1 stav účtu !").arg(nRok));
  const int nRiadok710 = r.Value(0, 0).toInt();
  // Costs stand on md of 710000 and revenues on dal. Costs of 1000 against revenues of 1200 give
  // -200, a profit: 200 goes to md of 710000 and to dal of 702000.
  const Currency nStrata = r.AsCurrency(0, 1); // a loss when positive
  Currency nMD702, nDal702;
  if (nStrata > Currency()) {
    Pripocitaj(nRiadok710, nStrata, Currency());
    nMD702 = nStrata;
  } else {
    Pripocitaj(nRiadok710, Currency(), -nStrata);
    nDal702 = -nStrata;
  }
  Pripocitaj(nRiadok702, nDal702, nMD702);
  // Both parameters are written whatever the result, the unused side as zero: the profit of 200
  // gives 702_MD 0 and 702_DAL 200.
  SYS_Global->InsertGlobalVar(QStringLiteral("702_MD"), CurrToStr(nMD702));
  SYS_Global->InsertGlobalVar(QStringLiteral("702_DAL"), CurrToStr(nDal702));
}
