/*
 * Answers the warehouse's small questions about cards, movement kinds, accounts and surcharges
 * with single SQL statements. Most calls go through Dotaz, which turns an exception into a
 * reported message and an empty optional, and a thin wrapper then turns that into a neutral value.
 * The SQL for a card, its last receipt price, a line's card data and its accounts is built by text
 * functions, so the single reads and the combined look-up read share the same wording and column
 * order. Results are read by position, so a select list and its reader must change together.
 * StavySkladu stands apart: it locks rows and lets exceptions through.
 */
#include "warehouse/SKL_SkladRoutines.h"

#include "warehouse/SKL_Ponuky.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_KatalogTabulky.h"
#include "system/data/session/SYS_ZoznamySedenia.h"

#include <optional>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Reports nothing when a failure needs no message.
struct THlasenie {
  const char* sText = nullptr; // followed by the error's text; null: nothing reported
  bool bLenChyba = false;      // the error's text alone
};
constexpr THlasenie Ticho{};
constexpr THlasenie LenChyba{nullptr, true};

// One statement on the working connection; nullopt after a failure, reported as h says.
// bZoznam: a read of code lists only, answered from what the session keeps.
std::optional<TSYS_Result> Dotaz(const QString& sSql, const TSYS_Params& params, THlasenie h, bool bZoznam = false) {
  // Both ways of reading sit inside the try, so callers test only the optional. ExceptionText has
  // to run within the handler, while the exception is still current.
  try {
    // Only reads of code lists may take this path. Card quantities and prices change with each
    // movement, so their callers leave bZoznam false and reach the database.
    if (bZoznam)
      return TSYS_ZoznamySedenia::Citaj({sSql, params, {}, {}});
    return SYS_ConnectionForm->SQLConnect.Exec(sSql, params);
  } catch (...) {
    const QString sChyba = ExceptionText(std::current_exception());
    // A text wins over bLenChyba. With Ticho neither branch runs and the failure stays visible
    // only as nullopt.
    if (h.sText)
      SYS_Error->SetFail(S(h.sText) + sChyba);
    else if (h.bLenChyba)
      SYS_Error->SetFail(sChyba);
    return std::nullopt;
  }
}

// A year text that is not a number gives 0.
int Rok() { return SYS_Global->sRok.toInt(); }

// The card of store :sklad and material sMaterial (a parameter or a column) in year :rok.
QString Karta(const QString& sMaterial) {
  // LIMIT 1 keeps this usable as a single value even if a store has two cards of one material in
  // the year; the lowest record number wins. Without a card it yields NULL, and a comparison with
  // NULL matches no row. The query that embeds it must bind :sklad and :rok.
  return QStringLiteral("(SELECT k.cislo_subjektu FROM ksz.skl_karty_hlavicka k JOIN ksz.subjekty s ON s.cislo_subjektu = "
                        "k.cislo_subjektu WHERE k.sklad = :sklad AND k.material = ") +
         sMaterial + QStringLiteral(" AND s.rok = :rok ORDER BY k.cislo_subjektu LIMIT 1)");
}
const QString sKarta = Karta(QStringLiteral(":material"));

// The unit price of card sKartaVyraz's receipt line (types "1" to "4") of the
// highest line number whose price is above 0.
QString PoslednaPrijmova(const QString& sKartaVyraz) {
  return QStringLiteral("SELECT p.jedn_cena FROM ksz.skl_karty_polozka p "
                        "JOIN ksz.skl_druhy_pohybov d ON d.cislo_subjektu = p.pohyb "
                        "WHERE p.cislo_subjektu = ") +
         sKartaVyraz + QStringLiteral(" AND d.typ IN ('1', '2', '3', '4') AND p.jedn_cena > 0 ORDER BY p.riadok DESC LIMIT 1");
}

TSYS_Params KartaParams(int nSklad, int nMaterial) {
  // These names must match the placeholders in sKarta.
  return {{QStringLiteral("sklad"), nSklad}, {QStringLiteral("material"), nMaterial}, {QStringLiteral("rok"), Rok()}};
}

// Column sStlpec of the card (0 for NULL); no row without a card.
std::optional<TSYS_Result> StlpecKarty(int nSklad, int nMaterial, const char* sStlpec, const char* sChyba) {
  // A column name cannot be bound as a parameter, so it is put into the text; the callers here
  // pass fixed literals. The arg call fills only the first piece, before sKarta is appended.
  return Dotaz(QStringLiteral("SELECT coalesce(%1, 0) FROM ksz.skl_karty_hlavicka WHERE cislo_subjektu = ")
                       .arg(QLatin1String(sStlpec)) +
                   sKarta,
               KartaParams(nSklad, nMaterial), {sChyba});
}

Currency SumaKarty(int nSklad, int nMaterial, const char* sStlpec, const char* sChyba) {
  const std::optional<TSYS_Result> r = StlpecKarty(nSklad, nMaterial, sStlpec, sChyba);
  // A failed read, a missing card and a NULL column all come back as zero. Only the failure leaves
  // a message, so a caller cannot tell the three apart by the value.
  return r && r->RowCount() > 0 ? r->AsCurrency(0, 0) : Currency();
}

int CisloKarty(int nSklad, int nMaterial, const char* sStlpec, const char* sChyba) {
  const std::optional<TSYS_Result> r = StlpecKarty(nSklad, nMaterial, sStlpec, sChyba);
  return r && r->RowCount() > 0 ? int(r->AsInteger(0, 0)) : 0;
}

// The type of the movement kind; empty when it has none, nullopt after a failure.
std::optional<QString> TypPohybu(int nPohyb, THlasenie h) {
  const std::optional<TSYS_Result> r =
      Dotaz(QStringLiteral("SELECT coalesce(typ, '') FROM ksz.skl_druhy_pohybov WHERE cislo_subjektu = :pohyb"),
            {{QStringLiteral("pohyb"), nPohyb}}, h);
  // Keeps a failed read apart from a kind that is missing or has no type, which both give an empty
  // text.
  if (!r)
    return std::nullopt;
  return r->RowCount() > 0 ? r->AsString(0, 0).trimmed() : QString();
}

// A failed read counts as "not this type" and is not reported here, unlike in
// JeVydajovyDruhPohybu.
bool JeTyp(int nPohyb, const char* sTyp) { return TypPohybu(nPohyb, Ticho).value_or(QString()) == QLatin1String(sTyp); }

// Reports the exception being handled as the failure to read column sVariable.
void HlasChybuSkladVar(const QString& sVariable) {
  // Must be called from inside a catch block, since elsewhere there is no current exception to
  // describe.
  SYS_Error->SetFail(FailText(S("Chyba pri načítaní lokálnej premennej skladu \"%1\" !").arg(sVariable),
                              ExceptionText(std::current_exception())));
}

// Column sVariable of the year's configuration row as fHodnota reads it from the
// result; fallback for a year without a row, a NULL and after a reported failure.
template <class T, class F> T SkladVar(const QString& sVariable, const QString& sYear, T fallback, F fHodnota) {
  try {
    const TSYS_Result r = TSYS_KatalogTabulky::CitajStlpecRoka(
        SYS_ConnectionForm->SQLConnect, QStringLiteral("ksz.skl_konfig"), sVariable, sYear.isEmpty() ? Rok() : sYear.toInt());
    // The row count is tested first, so the NULL test never touches a row that is not there.
    return r.RowCount() > 0 && !r.IsNull(0, 0) ? fHodnota(r) : fallback;
  } catch (...) {
    HlasChybuSkladVar(sVariable);
    return fallback;
  }
}

} // namespace

Currency GetSkladVarN(const QString& sVariable, const QString& sYear) {
  // The type of the fallback fixes the template's result type, here and in the two functions
  // below.
  return SkladVar(sVariable, sYear, Currency(), [](const TSYS_Result& r) { return r.AsCurrency(0, 0); });
}

// A number column of any scale, its whole part (the record numbers and the whole
// percent of the threshold).
qint64 GetSkladVarI(const QString& sVariable, const QString& sYear) {
  return SkladVar(sVariable, sYear, qint64(0), [](const TSYS_Result& r) { return r.AsCurrency(0, 0).Raw() / Currency::nScale; });
}

QString GetSkladVarS(const QString& sVariable, const QString& sYear) {
  return SkladVar(sVariable, sYear, QString(), [](const TSYS_Result& r) { return r.AsString(0, 0).trimmed(); });
}

bool GetUctyPrirazky(int nSklad, int nPohyb, int& nUcetMD, int& nUcetDAL) {
  // Cleared before the query, so each exit with false leaves both accounts at 0.
  nUcetMD = nUcetDAL = 0;
  // The type is tested in the WHERE clause, so any other kind returns no row. The store is joined
  // from the left: a consumption whose store has no row or no accounts still gives true, with
  // zeros.
  const std::optional<TSYS_Result> r = Dotaz(
      QStringLiteral("SELECT coalesce(u.ucet_prirazky_md, 0), coalesce(u.ucet_prirazky_dal, 0) "
                     "FROM ksz.skl_druhy_pohybov d LEFT JOIN ksz.utvary_hlavicka u ON u.cislo_subjektu = :sklad "
                     "WHERE d.cislo_subjektu = :pohyb AND d.typ = '6'"),
      {{QStringLiteral("sklad"), nSklad}, {QStringLiteral("pohyb"), nPohyb}},
      {"Chyba pri načítaní účtov prirážky ! \r\rChybové hlásenie: "});
  if (!r || r->RowCount() == 0)
    return false;
  nUcetMD = int(r->AsInteger(0, 0));
  nUcetDAL = int(r->AsInteger(0, 1));
  return true;
}

// The optional is empty only after a failure, which is already reported; the empty text put in its
// place is no issue type, so the answer is false.
bool JeVydajovyDruhPohybu(int nPohyb) { return SKL_Ponuky::JeVydajovyTyp(TypPohybu(nPohyb, LenChyba).value_or(QString())); }
bool JePrecenenie(int nPohyb) { return JeTyp(nPohyb, "9"); }
bool JePrijemNakup(int nPohyb) { return JeTyp(nPohyb, "1"); }
bool JePredaj(int nPohyb) { return JeTyp(nPohyb, "5"); }

int GetCisloKarty(int nSklad, int nMaterial) {
  return CisloKarty(nSklad, nMaterial, "cislo_subjektu", "Chyba pri načítaní čísla karty ! \r\rChybové hlásenie: ");
}

Currency GetCenaKarty(int nSklad, int nMaterial) {
  return SumaKarty(nSklad, nMaterial, "cena", "Chyba pri načítaní celkovej ceny karty ! \r\rChybové hlásenie: ");
}

Currency GetMnozstvoKarty(int nSklad, int nMaterial) {
  return SumaKarty(nSklad, nMaterial, "mnozstvo", "Chyba pri načítaní množstva karty ! \r\rChybové hlásenie: ");
}

int GetMjKarty(int nSklad, int nMaterial) {
  return CisloKarty(nSklad, nMaterial, "mj", "Chyba pri načítaní mernej jednotky karty ! \r\rChybové hlásenie: ");
}

int GetSadzbaDaneKarty(int nSklad, int nMaterial) {
  return CisloKarty(nSklad, nMaterial, "sadzba_dane", "Chyba pri načítaní sadzby DPH karty ! \r\rChybové hlásenie: ");
}

Currency GetJednCenaKarty(int nSklad, int nMaterial) {
  return SumaKarty(nSklad, nMaterial, "jedn_cena",
                     "Chyba pri načítaní jednotkovej ceny karty ! \r\rChybové hlásenie: ");
}

Currency GetPredCenaKarty(int nSklad, int nMaterial) {
  return SumaKarty(nSklad, nMaterial, "pred_cena", "Chyba pri načítaní predajnej ceny karty ! \r\rChybové hlásenie: ");
}

Currency GetPoslednaPrijmovaCena(int nSklad, int nMaterial) {
  // Without a card the subquery is NULL, no line matches and the price is 0.
  const std::optional<TSYS_Result> r = Dotaz(
      PoslednaPrijmova(sKarta), KartaParams(nSklad, nMaterial),
      {"Chyba pri načítaní jednotkovej ceny posledného príjmového pohybu karty ! \r\rChybové hlásenie: "});
  return r && r->RowCount() > 0 ? r->AsCurrency(0, 0) : Currency();
}

Currency GetZlavaPartnera(int nPartner) {
  const std::optional<TSYS_Result> r =
      Dotaz(QStringLiteral("SELECT coalesce(zlava, 0) FROM ksz.obchodni_partneri WHERE cislo_subjektu = :partner"),
            {{QStringLiteral("partner"), nPartner}}, {"Chyba pri načítaní zľavy pre partnera ! \r\rChybové hlásenie: "});
  return r && r->RowCount() > 0 ? r->AsCurrency(0, 0) : Currency();
}

// The accounts' read of material sMaterial (a parameter or a column) and kind :pohyb:
// one row whatever is missing, from the code lists the session keeps: the group's
// stock account, the rule's account, the kind's type, and the group for the message.
QString UctyPohybu(const QString& sMaterial) {
  // The inner select makes one row from the two numbers alone, and the left joins keep it when the
  // material, group, kind or rule is missing. The casts give the bare parameters a type.
  // UctyZRiadku reads these columns by position.
  return QStringLiteral("SELECT coalesce(g.ucet, 0) AS ucet_skladu, coalesce(u.ucet, 0) AS ucet_pohybu, "
                        "coalesce(d.typ, '') AS typ, coalesce(m.skp_mat, 0) AS skupina FROM (SELECT CAST(") +
         sMaterial +
         QStringLiteral(" AS integer) AS material, CAST(:pohyb AS integer) AS pohyb) x "
                        "LEFT JOIN ksz.skl_material m ON m.cislo_subjektu = x.material "
                        "LEFT JOIN ksz.skl_skupina_materialov g ON g.cislo_subjektu = m.skp_mat "
                        "LEFT JOIN ksz.skl_druhy_pohybov d ON d.cislo_subjektu = x.pohyb "
                        "LEFT JOIN ksz.skl_uctovanie_pohybov u ON u.sk_dp = x.pohyb AND u.skp_mat = m.skp_mat");
}
// Must equal the number of columns UctyPohybu selects, because RiadokVolbyMaterialu checks the
// width of an answer with it.
constexpr int nStlpcovUctov = 4;

// The accounts of row nRiadok of an answer whose columns from nOd are UctyPohybu's.
bool UctyZRiadku(const TSYS_Result& r, int nRiadok, int nOd, int nPohyb, int& nUcetMD, int& nUcetDAL) {
  nUcetMD = nUcetDAL = 0;
  // Here nSklad is the stock account and nPohybu the movement kind's account, not a store or a
  // kind.
  const int nSklad = int(r.AsInteger(nRiadok, nOd)), nPohybu = int(r.AsInteger(nRiadok, nOd + 1));
  if (nSklad < 1 || nPohybu < 1) {
    // A number of 0 means there is no group to look up, so the message shows an empty code.
    const auto kod = [](int nCislo) {
      return nCislo > 0 ? TSYS_ZoznamySedenia::Subjekt(nCislo).sRefer.trimmed() : QString();
    };
    // Looking up the codes for the message can itself raise. The handler then reports that error
    // instead, and the function still ends with false.
    try {
      SYS_Error->SetFail(S("Skupinu materiálu \"") + kod(int(r.AsInteger(nRiadok, nOd + 3))) + S("\" a druh pohybu \"") +
                         kod(nPohyb) + S("\" nie je možné zaúčtovať !"));
    } catch (...) {
      SYS_Error->SetFail(S("Chyba pri načítaní účtov pre účtovanie skladového dokladu ! \r\rChybové hlásenie: ") +
                         ExceptionText(std::current_exception()));
    }
    return false;
  }
  // With stock account 10 and kind account 20, an issue of type "5" gives debit 20 and credit 10;
  // a receipt of type "1" gives debit 10 and credit 20. An empty type counts as no issue.
  const bool bVydaj = SKL_Ponuky::JeVydajovyTyp(r.AsString(nRiadok, nOd + 2).trimmed());
  nUcetMD = bVydaj ? nPohybu : nSklad;
  nUcetDAL = bVydaj ? nSklad : nPohybu;
  return true;
}

// What a line takes of material sMaterial's card (a parameter or a column) in store
// :sklad: one row, zeros without a card.
QString MaterialRiadku(const QString& sMaterial) {
  // The inner select yields the card's number or NULL, and the left join keeps that one row either
  // way, so coalesce can turn a missing card into zeros. KartaZRiadku depends on the order of
  // these six columns.
  return QStringLiteral("SELECT coalesce(k.mnozstvo, 0) AS mnozstvo, coalesce(k.mj, 0) AS mj, coalesce(k.sadzba_dane, 0) "
                        "AS sadzba_dane, coalesce(k.jedn_cena, 0) AS jedn_cena, coalesce(k.pred_cena, 0) AS pred_cena, "
                        "coalesce((") +
         PoslednaPrijmova(QStringLiteral("k.cislo_subjektu")) + QStringLiteral("), 0) AS posledna_prijmova FROM (SELECT ") +
         Karta(sMaterial) +
         QStringLiteral(" AS cislo_subjektu) x LEFT JOIN ksz.skl_karty_hlavicka k ON k.cislo_subjektu = x.cislo_subjektu");
}
// The accounts' columns start after these in the combined read, so a new column here must be
// counted here too.
constexpr int nStlpcovKarty = 6;

TMaterialRiadku KartaZRiadku(const TSYS_Result& r, int nRiadok, int nOd) {
  // nOd is the position of the first card column: 0 in the single read, 1 in the combined one,
  // where the candidate's number comes first.
  TMaterialRiadku m;
  m.nMnozstvo = r.AsCurrency(nRiadok, nOd);
  m.nMj = int(r.AsInteger(nRiadok, nOd + 1));
  m.nSadzbaDane = int(r.AsInteger(nRiadok, nOd + 2));
  m.nJednCena = r.AsCurrency(nRiadok, nOd + 3);
  m.nPredCena = r.AsCurrency(nRiadok, nOd + 4);
  m.nPoslednaPrijmova = r.AsCurrency(nRiadok, nOd + 5);
  return m;
}

TSYS_Connection::TRead CitanieUctovPohybu(int nMaterial, int nPohyb) {
  // GetUctyPohybu takes its statement from here as well, so a read asked ahead has the same text
  // and parameters as the one it makes itself.
  return {UctyPohybu(QStringLiteral(":material")),
          {{QStringLiteral("material"), nMaterial}, {QStringLiteral("pohyb"), nPohyb}},
          {},
          {}};
}

bool GetUctyPohybu(int nMaterial, int nPohyb, int& nUcetMD, int& nUcetDAL) {
  nUcetMD = nUcetDAL = 0;
  const TSYS_Connection::TRead citanie = CitanieUctovPohybu(nMaterial, nPohyb);
  // The last argument lets the session's kept code lists answer, which is possible because the
  // statement reads no card.
  const std::optional<TSYS_Result> r = Dotaz(citanie.sStatement, citanie.params,
      {"Chyba pri načítaní účtov pre účtovanie skladového dokladu ! \r\rChybové hlásenie: "}, true);
  return r && UctyZRiadku(*r, 0, 0, nPohyb, nUcetMD, nUcetDAL);
}

bool GetMaterialRiadku(int nSklad, int nMaterial, TMaterialRiadku& m) {
  // Reset first, so after a failure the caller holds zeros and not the previous material's values.
  m = TMaterialRiadku{};
  const std::optional<TSYS_Result> r = Dotaz(MaterialRiadku(QStringLiteral(":material")), KartaParams(nSklad, nMaterial),
                                             {"Chyba pri načítaní množstva karty ! \r\rChybové hlásenie: "});
  if (!r)
    return false;
  m = KartaZRiadku(*r, 0, 0);
  return true;
}

std::optional<TSYS_Connection::TRead> CitanieVolbyMaterialu(int nSklad, int nPohyb, const TSYS_Connection::TRead& kandidati) {
  TSYS_Params params = kandidati.params;
  // The names the added SQL binds for itself. They share one parameter set with the candidates'
  // statement, so a name used by both would have its value overwritten.
  const QStringList aVlastne{QStringLiteral("sklad"), QStringLiteral("rok"), QStringLiteral("pohyb")};
  for (const QString& sMeno : aVlastne)
    if (params.Has(sMeno))
      return std::nullopt; // the look-up's filter names a parameter alike: read after the choice
  params.Set(QStringLiteral("sklad"), nSklad);
  params.Set(QStringLiteral("rok"), Rok());
  params.Set(QStringLiteral("pohyb"), nPohyb);
  const QString sKandidat = QStringLiteral("kandidat.cislo_subjektu");
  // LATERAL lets both inner selects refer to the current candidate's number, and ON true keeps
  // each candidate whatever they find. Only the material number is taken from the look-up's own
  // columns, followed by six card columns and four account columns.
  return TSYS_Connection::TRead{QStringLiteral("SELECT kandidat.cislo_subjektu, karta.*, ucty.* FROM (") +
                                    kandidati.sStatement + QStringLiteral(") kandidat LEFT JOIN LATERAL (") +
                                    MaterialRiadku(sKandidat) + QStringLiteral(") karta ON true LEFT JOIN LATERAL (") +
                                    UctyPohybu(sKandidat) + QStringLiteral(") ucty ON true"),
                                params,
                                {},
                                {}};
}

std::optional<int> RiadokVolbyMaterialu(const TSYS_Result& r, int nMaterial) {
  // An answer that is not 1 + 6 + 4 = 11 columns wide did not come from the combined read, so its
  // positions must not be trusted.
  if (r.ColumnCount() != 1 + nStlpcovKarty + nStlpcovUctov)
    return std::nullopt;
  for (int i = 0; i < r.RowCount(); ++i)
    if (r.AsInteger(i, 0) == nMaterial)
      return i;
  return std::nullopt;
}

TMaterialRiadku KartaVolby(const TSYS_Result& r, int nRiadok) { return KartaZRiadku(r, nRiadok, 1); }

bool UctyVolby(const TSYS_Result& r, int nRiadok, int nPohyb, int& nUcetMD, int& nUcetDAL) {
  // The accounts start at column 7, after the material number and the six card columns.
  return UctyZRiadku(r, nRiadok, 1 + nStlpcovKarty, nPohyb, nUcetMD, nUcetDAL);
}

bool GetPrirazkaDokladu(int nPohyb, int nMaterial, int nSklad, Currency& nSpotreba, Currency& nPredaj) {
  // Column 0 is the type, 1 to 3 the consumption surcharges of card, material and group, and 4 and
  // 5 the sales surcharges of material and group. The one-row inner select guarantees an answer
  // even for an unknown kind, which is why the code below reads row 0 without a count.
  const std::optional<TSYS_Result> r = Dotaz(
      QStringLiteral("SELECT coalesce(d.typ, ''), coalesce((SELECT prirazka FROM ksz.skl_karty_hlavicka "
                     "WHERE cislo_subjektu = ") +
          sKarta +
          QStringLiteral("), 0), coalesce(m.prir_spot, 0), coalesce(g.prir_spot, 0), coalesce(m.prir_pred, 0), "
                         "coalesce(g.prir_pred, 0) "
                         "FROM (SELECT CAST(:pohyb AS integer) AS pohyb) x "
                         "LEFT JOIN ksz.skl_druhy_pohybov d ON d.cislo_subjektu = x.pohyb "
                         "LEFT JOIN ksz.skl_material m ON m.cislo_subjektu = :material "
                         "LEFT JOIN ksz.skl_skupina_materialov g ON g.cislo_subjektu = m.skp_mat"),
      {{QStringLiteral("pohyb"), nPohyb},
       {QStringLiteral("sklad"), nSklad},
       {QStringLiteral("material"), nMaterial},
       {QStringLiteral("rok"), Rok()}},
      {"Chyba pri načítaní prirážky pre doklad ! \r\rChybové hlásenie: "});
  // Set before the failure test, so the consumption surcharge is 0 on failure too, while the sales
  // surcharge keeps the caller's value.
  nSpotreba = Currency();
  if (!r)
    return false;
  // Takes the first value that is not 0, in the order given: card 0, material 12 and group 8 give
  // 12. A zero therefore means "ask the next level".
  const auto Prva = [&r](std::initializer_list<int> aStlpce) {
    for (int n : aStlpce)
      if (r->AsCurrency(0, n) != Currency())
        return r->AsCurrency(0, n);
    return Currency();
  };
  const QString sTyp = r->AsString(0, 0).trimmed();
  if (sTyp == QLatin1String("6")) {
    nSpotreba = Prva({1, 2, 3});
    nPredaj = Currency();
    return true;
  }
  if (sTyp == QLatin1String("5")) {
    nPredaj = Prva({4, 5});
    return true;
  }
  // Reached for any other type, with nPredaj left as the caller had it.
  return false;
}

bool KontrolaDatumuKarty(int nSklad, int nMaterial, const QDate& dDatum, QDate& dPosledny, QString& sDoklad) {
  TSYS_Params params = KartaParams(nSklad, nMaterial);
  params.Set(QStringLiteral("datum"), dDatum);
  // Only strictly later lines count: for 10 March a line of the same day passes and one of 12
  // March does not. Date and then line number, both descending, pick the latest. Without a card
  // nothing matches and the date is accepted.
  const std::optional<TSYS_Result> r =
      Dotaz(QStringLiteral("SELECT p.datum, coalesce(rtrim(s.refer), '') FROM ksz.skl_karty_polozka p "
                           "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = p.prv_doklad WHERE p.cislo_subjektu = ") +
                sKarta + QStringLiteral(" AND p.datum > :datum ORDER BY p.datum DESC, p.riadok DESC LIMIT 1"),
            params, {"Chyba pri načítaní posledného dátumu karty ! \r\rChybové hlásenie: "});
  // This false leaves dPosledny and sDoklad untouched, whereas the false at the end fills them. A
  // caller that shows them should set them beforehand to tell the two apart.
  if (!r)
    return false;
  if (r->RowCount() == 0)
    return true;
  dPosledny = r->AsDate(0, 0);
  sDoklad = r->AsString(0, 1);
  return false;
}

QList<QString> StavySkladu(int nOd, int nDo, bool bParametre) {
  // Goes straight to the connection and not through Dotaz, so a failure reaches the caller as an
  // exception. The row locks last only as long as the caller's transaction.
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const TSYS_Params params{{QStringLiteral("od"), nOd}, {QStringLiteral("do"), nDo}};
  // Taking the locks in one fixed order, parameters before closings, keeps two callers that both
  // ask for them from waiting on each other in opposite order.
  if (bParametre)
    c.Exec(QStringLiteral("SELECT rok FROM ksz.lokal_param WHERE rok BETWEEN :od AND :do FOR UPDATE"), params);
  const TSYS_Result r = c.Exec(
      QStringLiteral("SELECT rok, coalesce(sklad, '3') FROM ksz.uzavierky WHERE rok BETWEEN :od AND :do FOR UPDATE"),
      params);
  // Each year starts as "3" and the rows found overwrite their own place: for 2023 to 2025 the
  // list has three entries and a row of 2024 goes to index 1. BETWEEN keeps the index in range,
  // and the rows' order does not matter. nDo must not lie before nOd.
  QList<QString> a(nDo - nOd + 1, QStringLiteral("3"));
  for (int i = 0; i < r.RowCount(); ++i)
    a[static_cast<int>(r.AsInteger(i, 0)) - nOd] = r.AsString(i, 1).trimmed();
  return a;
}
