#include "accounting/rules/UCT_StavPenazi.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// Where the money of one kind lies: the table of the accounts (or cash desks) with
// their opening balances and document folder, the document headers with their
// account, the receipt and payment amounts of a header h, and the year of h with
// what it is read from (the register row s joined, or the header's own column). All
// of it is the program's own text.
struct TZdroj {
  const char* sUcty;
  const char* sZlozka;
  const char* sDoklady;
  const char* sUcet;
  const char* sPrijemTM;
  const char* sVydajTM;
  const char* sPrijemCM;
  const char* sVydajCM;
  const char* sRok;
  const char* sRokZ;
};

constexpr TZdroj zBanka{"ksz.bankove_ucty",
                        "zlozka_bv",
                        "ksz.bankove_vypisy_hlavicka",
                        "ucet",
                        "h.prijem",
                        "h.vydaj",
                        "h.prijem_cm",
                        "h.vydaj_cm",
                        "s.rok",
                        " JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu"};
// A desk holds many documents: their headers carry their year, so that the sums
// come from the index of desk and year alone.
constexpr TZdroj zPokladna{"ksz.pokladne",
                           "zlozka_pk",
                           "ksz.pokladnicne_doklady_hlavicka",
                           "pokladna",
                           "CASE WHEN h.typ = 'P' THEN h.suma_dokl END",
                           "CASE WHEN h.typ = 'V' THEN h.suma_dokl END",
                           "CASE WHEN h.typ = 'P' THEN h.suma_dokl_cm END",
                           "CASE WHEN h.typ = 'V' THEN h.suma_dokl_cm END",
                           "h.rok",
                           ""};

void Dopocitaj(TUCT_StavPenazi& st) {
  st.nKonStavTM = st.nPocStavTM + st.nPrijemTM - st.nVydajTM;
  st.nKonStavCM = st.nPocStavCM + st.nPrijemCM - st.nVydajCM;
}

// One statement for the whole balance: the account of the folder (the first that
// uses it), its opening balances read in one pass, the documents of the working
// year and of the earlier years summed in one pass over the account's documents by
// their index. A plain SELECT (no WITH), so that the connection may send it ahead
// with a window's other reads and does not take it for a write of the tables it names.
TUCT_StavPenazi StavUctu(const TZdroj& z, int nZlozka, const char* sContext) {
  TUCT_StavPenazi st;
  try {
    const bool bJeden = nZlozka > 0;
    const QString sUcet = QStringLiteral("coalesce((SELECT cislo_subjektu FROM %1 WHERE %2 = :zlozka "
                                         "ORDER BY cislo_subjektu LIMIT 1), 0)")
                              .arg(QLatin1String(z.sUcty), QLatin1String(z.sZlozka));
    const QString sSql =
        QStringLiteral("SELECT (SELECT coalesce(sum(poc_stav_tm), 0) FROM %1%2), "
                       "(SELECT coalesce(sum(poc_stav_cm), 0) FROM %1%2), "
                       "coalesce(sum(%3) FILTER (WHERE %9 = :rok), 0), coalesce(sum(%4) FILTER (WHERE %9 = :rok), 0), "
                       "coalesce(sum(%5) FILTER (WHERE %9 = :rok), 0), coalesce(sum(%6) FILTER (WHERE %9 = :rok), 0), "
                       "coalesce(sum(%3) FILTER (WHERE %9 < :rok), 0), coalesce(sum(%4) FILTER (WHERE %9 < :rok), 0), "
                       "coalesce(sum(%5) FILTER (WHERE %9 < :rok), 0), coalesce(sum(%6) FILTER (WHERE %9 < :rok), 0) "
                       "FROM %7 h%10 WHERE %9 <= :rok%8")
            .arg(QLatin1String(z.sUcty), bJeden ? QStringLiteral(" WHERE cislo_subjektu = ") + sUcet : QString(),
                 QLatin1String(z.sPrijemTM), QLatin1String(z.sVydajTM), QLatin1String(z.sPrijemCM),
                 QLatin1String(z.sVydajCM), QLatin1String(z.sDoklady),
                 bJeden ? QStringLiteral(" AND h.%1 = %2").arg(QLatin1String(z.sUcet), sUcet) : QString(),
                 QLatin1String(z.sRok))
            .arg(QLatin1String(z.sRokZ));
    const TSYS_Result r =
        Work().Exec(sSql, {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
    st.nPrijemTM = r.AsCurrency(0, 2);
    st.nVydajTM = r.AsCurrency(0, 3);
    st.nPrijemCM = r.AsCurrency(0, 4);
    st.nVydajCM = r.AsCurrency(0, 5);
    st.nPocStavTM = r.AsCurrency(0, 0) + r.AsCurrency(0, 6) - r.AsCurrency(0, 7);
    st.nPocStavCM = r.AsCurrency(0, 1) + r.AsCurrency(0, 8) - r.AsCurrency(0, 9);
    Dopocitaj(st);
  } catch (...) {
    SYS_Error->SetFail(FailText(QString::fromUtf8(sContext), ExceptionText(std::current_exception())));
  }
  return st;
}

} // namespace

TUCT_StavPenazi GetStavBankovehoUctu(int nZlozka) {
  return StavUctu(zBanka, nZlozka, "Chyba pri výpočte počiatočného stavu účtu !");
}

TUCT_StavPenazi GetStavPokladne(int nZlozka) {
  return StavUctu(zPokladna, nZlozka, "Chyba pri výpočte počiatočného stavu pokladne !");
}

TUCT_StavPenazi GetStavVypisu(int nVypis) {
  TUCT_StavPenazi st;
  try {
    // The earlier statements of the account are read from its (ucet, datum) index alone.
    const TSYS_Result r = Work().Exec(
        QStringLiteral(
            "SELECT coalesce(h.prijem, 0), coalesce(h.vydaj, 0), coalesce(h.prijem_cm, 0), coalesce(h.vydaj_cm, 0), "
            "coalesce(u.poc_stav_tm, 0) + coalesce(p.tm, 0), coalesce(u.poc_stav_cm, 0) + coalesce(p.cm, 0) "
            "FROM ksz.bankove_vypisy_hlavicka h "
            "LEFT JOIN ksz.bankove_ucty u ON u.cislo_subjektu = h.ucet "
            "CROSS JOIN LATERAL (SELECT sum(coalesce(e.prijem, 0) - coalesce(e.vydaj, 0)) AS tm, "
            "sum(coalesce(e.prijem_cm, 0) - coalesce(e.vydaj_cm, 0)) AS cm FROM ksz.bankove_vypisy_hlavicka e "
            "WHERE e.ucet = h.ucet AND e.datum < h.datum) p "
            "WHERE h.cislo_subjektu = :vypis"),
        {{QStringLiteral("vypis"), nVypis}});
    if (r.RowCount() > 0) {
      st.nPrijemTM = r.AsCurrency(0, 0);
      st.nVydajTM = r.AsCurrency(0, 1);
      st.nPrijemCM = r.AsCurrency(0, 2);
      st.nVydajCM = r.AsCurrency(0, 3);
      st.nPocStavTM = r.AsCurrency(0, 4);
      st.nPocStavCM = r.AsCurrency(0, 5);
    }
    Dopocitaj(st);
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri výpočte počiatočného stavu výpisu !"),
                                ExceptionText(std::current_exception())));
  }
  return st;
}

bool GetPocStavUctov(const QString& sRok, Currency& nMD, Currency& nDal) {
  try {
    const TSYS_Result r = Work().Exec(QStringLiteral("SELECT coalesce(round(sum(m.md_poc), 2), 0), "
                                                     "coalesce(round(sum(m.dal_poc), 2), 0) FROM ksz.msuc m "
                                                     "JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu "
                                                     "WHERE s.rok = :rok"),
                                      {{QStringLiteral("rok"), sRok.toInt()}});
    nMD = r.AsCurrency(0, 0);
    nDal = r.AsCurrency(0, 1);
    return nMD == nDal;
  } catch (...) {
    // This message has no line break before the cause.
    SYS_Error->SetFail(QStringLiteral("Chyba pri načítaní počiatočného stavu účtov !\r\rChybové hlásenie:") +
                       ExceptionText(std::current_exception()));
    return false;
  }
}
