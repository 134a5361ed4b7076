#include "vat/UCT_UzavierkaDPH.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

namespace {

const QString sLog = QStringLiteral("ksz.uzavierka_dph_log");

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

int Rok() { return SYS_Global->sRok.toInt(); }

bool JeKoniecRoka(const QString& s) { return s == QLatin1String("013") || s == QLatin1String("500"); }

// The year rows the closing reads and writes: the working year's first, then the
// later ones, each under an update lock, before anything else reads them; the
// working year's closing state too. The payer kind and period of the working year,
// the previous year's period (empty without a row) and whether the next year has a
// row.
struct TRoky {
  bool bMesacny = false;
  QString sKod, sPredchadzajuci;
  bool bDalsi = false;
};

TRoky ZamkniRoky() {
  const TSYS_Params rok{{QStringLiteral("rok"), Rok()}};
  Work().Exec(QStringLiteral("SELECT rok FROM ksz.uzavierky WHERE rok = :rok FOR UPDATE"), rok);
  Work().Exec(QStringLiteral("SELECT rok FROM ksz.lokal_param WHERE rok >= :rok ORDER BY rok FOR UPDATE"), rok);
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT rok - :rok, coalesce(mesacny_platca, ''), coalesce(danove_obdobie, '') FROM ksz.lokal_param "
                     "WHERE rok BETWEEN :rok - 1 AND :rok + 1"),
      rok);
  TRoky roky;
  for (int i = 0; i < r.RowCount(); ++i) {
    const int nPosun = int(r.AsInteger(i, 0));
    if (nPosun == 0) {
      roky.bMesacny = r.AsString(i, 1).trimmed() == QLatin1String("A");
      roky.sKod = r.AsString(i, 2).trimmed();
    } else if (nPosun < 0) {
      roky.sPredchadzajuci = r.AsString(i, 2).trimmed();
    } else {
      roky.bDalsi = true;
    }
  }
  return roky;
}

// The working year is closed for everything, invoices included.
bool JeRokUzavrety() {
  return SYS_Global->GetUzavVar(QStringLiteral("uzavrety"), Rok()) == QLatin1String("A") &&
         SYS_Global->GetUzavVar(QStringLiteral("faktury"), Rok()) == QLatin1String("N");
}

QString Uvodzovky(int nRok) { return QStringLiteral("Rok \"%1\" ").arg(nRok); }

// One closing's values, bound to its statements.
struct TBeh {
  bool bMesacny = false, bZmena = false;
  QString sStary, sNovy; // old and new period code
  int nCielRok = 0;
  bool bZmenaRoka = false;
  QDate dUhrady, dPrvy; // the payment cut-off, the new period's first day
  int nUzavierka = 0;

  TSYS_Params Params() const {
    return {{QStringLiteral("rok"), Rok()},        {QStringLiteral("stary"), sStary},
            {QStringLiteral("kod"), sNovy},        {QStringLiteral("cielrok"), nCielRok},
            {QStringLiteral("prvy"), dPrvy},       {QStringLiteral("uhrady"), dUhrady},
            {QStringLiteral("cislo"), nUzavierka}, {QStringLiteral("novy"), sNovy.toInt()},
            {QStringLiteral("mesacny"), bMesacny ? QStringLiteral("A") : QStringLiteral("N")},
            {QStringLiteral("dnes"), SYS_Global->GetCurDate().year()}};
  }

  // Does VAT record period (alias a: dph_mesiac, dph_rok) lie before the new period?
  // A record of an earlier year than the new period's does; one of a later year does
  // not; within the new period's year the codes compare as the payer kinds before and
  // after the closing say, digits as text.
  QString Pred(const QString& a) const {
    const QString c = QStringLiteral("%1.dph_mesiac").arg(a);
    const QString sMesiacStvrtrok = QStringLiteral("CAST((CAST(substr(%1, 2, 2) AS integer) + 2) / 3 AS text)");
    QString sKod;
    if (bMesacny && !bZmena)
      sKod = QStringLiteral("CAST(%1 AS integer) < CAST(:novy AS integer)").arg(c);
    else if (bMesacny)
      sKod = sMesiacStvrtrok.arg(c) + QStringLiteral(" < substr(CAST(:kod AS text), 1, 1)");
    else if (!bZmena)
      sKod = QStringLiteral("substr(%1, 1, 1) < substr(CAST(:kod AS text), 1, 1)").arg(c);
    else
      sKod = QStringLiteral("substr(%1, 1, 1) < ").arg(c) + sMesiacStvrtrok.arg(QStringLiteral("CAST(:kod AS text)"));
    return QStringLiteral("(%1.dph_rok < CAST(:cielrok AS integer) OR (%1.dph_rok = CAST(:cielrok AS integer) AND "
                          "%2 ~ '^[0-9]{3}$' AND %3))")
        .arg(a, c, sKod);
  }

  // Moves the VAT records of the documents of header table sTabulka that query
  // sKandidati (a list of cislo_subjektu) finds into the new period and dates those
  // documents' control statement with its first day, logging every value changed, in
  // one statement; the number of documents found.
  int Presun(const QString& sTabulka, const QString& sKandidati) const {
    // The table is one of the invoice headers, never typed text.
    return int(Work()
                   .Value(QStringLiteral(
                              "WITH k AS (%1), "
                              "z AS (SELECT d.cislo_subjektu, d.dph_mesiac, d.dph_rok FROM ksz.suma_dph d "
                              "  JOIN k ON k.cislo_subjektu = d.prv_doklad "
                              "  WHERE (d.dph_mesiac, d.dph_rok) IS DISTINCT FROM "
                              "        (CAST(:kod AS char(3)), CAST(:cielrok AS integer))), "
                              "ud AS (UPDATE ksz.suma_dph d SET dph_mesiac = CAST(:kod AS char(3)), "
                              "  dph_rok = CAST(:cielrok AS integer) FROM z WHERE d.cislo_subjektu = z.cislo_subjektu "
                              "  RETURNING z.*), "
                              "hz AS (SELECT h.cislo_subjektu, h.datum_kv FROM %2 h JOIN k ON k.cislo_subjektu = h.cislo_subjektu "
                              "  WHERE h.datum_kv IS DISTINCT FROM CAST(:prvy AS date)), "
                              "uh AS (UPDATE %2 h SET datum_kv = CAST(:prvy AS date) FROM hz "
                              "  WHERE h.cislo_subjektu = hz.cislo_subjektu RETURNING hz.*), "
                              "l AS (INSERT INTO ksz.uzavierka_dph_log (rok, obdobie, cislo_uzavierky, tabulka, "
                              "  cislo_objektu, stlpec, stara_hodnota, nova_hodnota) "
                              "  SELECT CAST(:rok AS integer), CAST(:stary AS text), CAST(:cislo AS integer), 'ksz.suma_dph', ud.cislo_subjektu, v.stlpec, v.stara, v.nova "
                              "  FROM ud CROSS JOIN LATERAL (VALUES ('dph_mesiac', CAST(ud.dph_mesiac AS text), "
                              "    CAST(:kod AS text)), ('dph_rok', CAST(ud.dph_rok AS text), CAST(:cielrok AS text))) "
                              "    v (stlpec, stara, nova) WHERE v.stara IS DISTINCT FROM v.nova "
                              "  UNION ALL SELECT CAST(:rok AS integer), CAST(:stary AS text), CAST(:cislo AS integer), '%2', uh.cislo_subjektu, 'datum_kv', "
                              "    CAST(uh.datum_kv AS text), CAST(CAST(:prvy AS date) AS text) FROM uh) "
                              "SELECT count(*) FROM k")
                              .arg(sKandidati, sTabulka),
                          Params())
                   .toInt());
  }

  // Invoices under VAT on payment of header table sTabulka not fully paid by the
  // cut-off, whose first VAT period lies before the new one.
  QString NaPlatbu(const QString& sTabulka) const {
    return QStringLiteral(
               "SELECT h.cislo_subjektu FROM %1 h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
               "CROSS JOIN LATERAL (SELECT d.dph_mesiac, d.dph_rok FROM ksz.suma_dph d WHERE d.prv_doklad = h.cislo_subjektu "
               "  ORDER BY d.dph_rok, d.dph_mesiac LIMIT 1) g "
               "CROSS JOIN LATERAL (SELECT coalesce(h.neuhr_suma_cm, 0) + coalesce(sum(u.suma_cm), 0) AS zostatok "
               "  FROM ksz.uhrady u WHERE u.parovy = h.cislo_subjektu AND u.datum_uhrady > CAST(:uhrady AS date)) n "
               "WHERE s.rok <= CAST(:rok AS integer) AND h.dph_po_platbe = 'A' AND "
               "  CASE WHEN coalesce(h.suma_cm, 0) >= 0 THEN n.zostatok > 0 ELSE n.zostatok < 0 END AND %2")
        .arg(sTabulka, Pred(QStringLiteral("g")));
  }

  // Received invoices with VAT on the deferred-deduction codes whose paid part is
  // below that VAT: of each one its smallest period of those codes, summed.
  QString OdlozenyOdpocet() const {
    return QStringLiteral(
               "SELECT h.cislo_subjektu FROM ksz.zavazky_hlavicka h "
               "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
               "JOIN (SELECT DISTINCT ON (d.prv_doklad) d.prv_doklad, d.dph_mesiac, d.dph_rok, sum(d.dph_cm) AS dph_cm "
               "  FROM ksz.suma_dph d JOIN ksz.zavazky_polozka p ON p.cislo_subjektu = d.prv_doklad AND p.riadok = d.prv_riadok "
               "  JOIN ksz.subjekty kod ON kod.cislo_subjektu = p.sadzba AND kod.refer IN ('004', '009', '015') "
               "  GROUP BY d.prv_doklad, d.dph_rok, d.dph_mesiac ORDER BY d.prv_doklad, d.dph_rok, d.dph_mesiac) g "
               "  ON g.prv_doklad = h.cislo_subjektu "
               "WHERE s.rok <= CAST(:rok AS integer) AND CAST(:dnes AS integer) >= 2003 AND extract(year FROM h.d_evidencie) >= 2002 "
               "  AND coalesce(h.suma_cm, 0) - coalesce(h.neuhr_suma_cm, 0) < g.dph_cm AND %1")
        .arg(Pred(QStringLiteral("g")));
  }

  // Year row column sStlpec of the years sKde := sHodnota, logged.
  void ZapisRok(const QString& sStlpec, const QString& sKde, const QString& sHodnota) const {
    TSYS_Params p = Params();
    p.Set(QStringLiteral("hodnota"), sHodnota);
    // The column is one of the two the closing writes, never typed text.
    Work().Exec(QStringLiteral("WITH o AS (SELECT rok, %1 AS stara FROM ksz.lokal_param WHERE %2), "
                               "u AS (UPDATE ksz.lokal_param l SET %1 = CAST(:hodnota AS text) FROM o WHERE l.rok = o.rok "
                               "  RETURNING o.rok, o.stara) "
                               "INSERT INTO ksz.uzavierka_dph_log (rok, obdobie, cislo_uzavierky, tabulka, cislo_objektu, "
                               "  stlpec, stara_hodnota, nova_hodnota) "
                               "SELECT CAST(:rok AS integer), CAST(:stary AS text), CAST(:cislo AS integer), 'ksz.lokal_param', u.rok, '%1', u.stara, CAST(:hodnota AS text) FROM u "
                               "WHERE u.stara IS DISTINCT FROM CAST(:hodnota AS text)")
                    .arg(sStlpec, sKde),
                p);
  }

  // After a switch: every VAT record in the new period or later takes the code form
  // of its year's payer kind after the closing. On a year change only the later
  // years' records: a year closed as monthly keeps monthly codes.
  void Prekoduj() const {
    const QString sKde = bZmenaRoka ? QStringLiteral("d.dph_rok > CAST(:rok AS integer)")
                                    : QStringLiteral("(d.dph_rok > CAST(:rok AS integer) OR (d.dph_rok = CAST(:rok AS integer) AND "
                                                     "substr(d.dph_mesiac, 2, 2) >= substr(CAST(:kod AS text), 2, 2)))");
    Work().Exec(
        QStringLiteral(
            "WITH z AS (SELECT d.cislo_subjektu, d.dph_mesiac, "
            "  CASE WHEN coalesce(l.mesacny_platca, CAST(:mesacny AS text)) = 'A' THEN '0' || substr(d.dph_mesiac, 2, 2) "
            "       ELSE CAST((CAST(substr(d.dph_mesiac, 2, 2) AS integer) + 2) / 3 AS text) || substr(d.dph_mesiac, 2, 2) "
            "  END AS novy FROM ksz.suma_dph d LEFT JOIN ksz.lokal_param l ON l.rok = d.dph_rok "
            "  WHERE d.dph_mesiac ~ '^[0-9](0[1-9]|1[0-2])$' AND %1), "
            "u AS (UPDATE ksz.suma_dph d SET dph_mesiac = z.novy FROM z WHERE d.cislo_subjektu = z.cislo_subjektu "
            "  AND z.novy <> z.dph_mesiac RETURNING z.*) "
            "INSERT INTO ksz.uzavierka_dph_log (rok, obdobie, cislo_uzavierky, tabulka, cislo_objektu, stlpec, "
            "  stara_hodnota, nova_hodnota) "
            "SELECT CAST(:rok AS integer), CAST(:stary AS text), CAST(:cislo AS integer), 'ksz.suma_dph', u.cislo_subjektu, 'dph_mesiac', u.dph_mesiac, u.novy FROM u")
            .arg(sKde),
        Params());
  }
};

QString Faza(const TBeh& b, int nFaza, int nPocet) {
  // A quarterly payer's first phase was always captioned without the blank.
  const QString sMedzera = nFaza == 1 && !b.bMesacny ? QString() : QStringLiteral(" ");
  return QStringLiteral("Uzávierka daňového obdobia - fáza %1%2(%3/%3)").arg(nFaza).arg(sMedzera).arg(nPocet);
}

void Uzavriet(TBeh& b, int nDanObd) {
  const TRoky roky = ZamkniRoky();
  b.bMesacny = roky.bMesacny;
  b.sStary = roky.sKod;
  const int nStary = roky.sKod.toInt();
  if (nStary != nDanObd)
    throw EKolmar(QStringLiteral("Daňové obdobie je už uzavreté, funkciu spustil pravdepodobne iný užívateľ !"));
  if (JeRokUzavrety())
    throw EKolmar(Uvodzovky(Rok()) + QStringLiteral("je uzavretý, uzávierka DPH nie je možná !"));
  if (JeKoniecRoka(roky.sKod))
    throw EKolmar((b.bMesacny ? QStringLiteral("Mesiac DECEMBER ") : QStringLiteral("4. štvrťrok ")) +
                  QStringLiteral("je už uzavretý !"));
  if (!JeRokPocStavu() && !JeKoniecRoka(roky.sPredchadzajuci))
    throw EKolmar(QStringLiteral("Posledné daňové obdobie predchádzajúceho roka nie je uzavreté !"));
  if ((roky.sKod == QLatin1String("012") || roky.sKod == QLatin1String("410")) && !roky.bDalsi)
    throw EKolmar(QStringLiteral("Pred uzávierkou posledného daňového obdobia treba otvoriť nový rok !"));
  // A switch to quarterly in mid-quarter would leave its first months without a return.
  if (b.bMesacny && b.bZmena && nStary % 3 != 0)
    throw EKolmar(QStringLiteral("Zmenu na štvrťročného platiteľa DPH je možné vykonať len pri uzávierke posledného "
                                 "mesiaca štvrťroka !"));
  b.dUhrady = TUCT_UzavierkaDPH::DatumUhrad(b.bMesacny, roky.sKod, Rok());
  const TSYS_Teplomer teplomer(QStringLiteral("Uzávierka daňového obdobia ..."));
  const TUCT_UzavierkaDPH::TNoveObdobie nove = TUCT_UzavierkaDPH::NoveObdobie(b.bMesacny, b.bZmena, nStary);
  b.sNovy = PadLeft(QString::number(nove.nCislo), 3, QStringLiteral("0"));
  b.bZmenaRoka = nove.bZmenaRoka;
  b.nCielRok = Rok() + (nove.bZmenaRoka ? 1 : 0);
  b.dPrvy = QDate(b.nCielRok, b.sNovy.mid(1, 2).toInt(), 1);
  b.nUzavierka = Work().Value(QStringLiteral("SELECT nextval('ksz.uzavierka_dph_cislo')")).toInt();

  const bool bMesacnyPo = b.bMesacny != b.bZmena;
  const QString sPlatca = bMesacnyPo ? QStringLiteral("A") : QStringLiteral("N");
  if (b.bZmena)
    b.ZapisRok(QStringLiteral("mesacny_platca"), b.bZmenaRoka ? QStringLiteral("rok > :rok") : QStringLiteral("rok = :rok"),
          sPlatca);
  if (b.bZmenaRoka) {
    b.ZapisRok(QStringLiteral("danove_obdobie"), QStringLiteral("rok = :rok"),
          b.bMesacny ? QStringLiteral("013") : QStringLiteral("500"));
    b.ZapisRok(QStringLiteral("danove_obdobie"), QStringLiteral("rok > :rok"), b.sNovy);
  } else {
    b.ZapisRok(QStringLiteral("danove_obdobie"), QStringLiteral("rok = :rok"), b.sNovy);
  }
  TSYS_Teplomer::Pozicia(20);
  TSYS_Teplomer::Popis(Faza(b, 1, b.Presun(QStringLiteral("ksz.zavazky_hlavicka"), b.OdlozenyOdpocet())));
  TSYS_Teplomer::Pozicia(40);
  TSYS_Teplomer::Popis(
      Faza(b, 2, b.Presun(QStringLiteral("ksz.zavazky_hlavicka"), b.NaPlatbu(QStringLiteral("ksz.zavazky_hlavicka")))));
  TSYS_Teplomer::Pozicia(60);
  TSYS_Teplomer::Popis(Faza(
      b, 3, b.Presun(QStringLiteral("ksz.pohladavky_hlavicka"), b.NaPlatbu(QStringLiteral("ksz.pohladavky_hlavicka")))));
  TSYS_Teplomer::Pozicia(80);
  if (b.bZmena) {
    TSYS_Teplomer::Popis(QStringLiteral("Uzávierka daňového obdobia - fáza 4 ..."));
    b.Prekoduj();
  }
  TSYS_Teplomer::Pozicia(100);
}

// The newest closing of the working year, when it is the one that opened period
// sKod; 0 when there is none (or one made before the log).
int PoslednaUzavierka(const QString& sKod) {
  const QVariant v = Work().Value(
      QStringLiteral("SELECT g.cislo_uzavierky FROM ksz.uzavierka_dph_log g WHERE g.rok = :rok "
                     "AND g.cislo_uzavierky = (SELECT max(cislo_uzavierky) FROM ksz.uzavierka_dph_log WHERE rok = :rok) "
                     "AND g.tabulka = 'ksz.lokal_param' AND g.cislo_objektu = :rok AND g.stlpec = 'danove_obdobie' "
                     "AND g.nova_hodnota = :kod"),
      {{QStringLiteral("rok"), Rok()}, {QStringLiteral("kod"), sKod}});
  return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

// Puts back what closing nUzavierka wrote and is still as it wrote it, and drops its
// log; the numbers of the documents of which some VAT record or the control-statement
// date changed since: each of them stays whole as it is, so that its records keep
// one period.
QStringList Vrat(int nUzavierka) {
  const TSYS_Params p{{QStringLiteral("cislo"), nUzavierka}};
  for (const char* s : {"danove_obdobie", "mesacny_platca"})
    // The column is one of the two the closing logs.
    Work().Exec(QStringLiteral("UPDATE ksz.lokal_param l SET %1 = g.stara_hodnota FROM ksz.uzavierka_dph_log g "
                               "WHERE g.cislo_uzavierky = :cislo AND g.tabulka = 'ksz.lokal_param' AND g.stlpec = '%1' "
                               "AND l.rok = g.cislo_objektu AND trim(l.%1) IS NOT DISTINCT FROM trim(g.nova_hodnota)")
                    .arg(QString::fromLatin1(s)),
                p);
  // A VAT record's logged value as it stands now.
  const QString sTeraz = QStringLiteral("CASE g.stlpec WHEN 'dph_mesiac' THEN CAST(d.dph_mesiac AS text) "
                                        "ELSE CAST(d.dph_rok AS text) END");
  const TSYS_Result r = Work().Exec(
      QStringLiteral("SELECT x.doklad, s.refer FROM ("
                     "  SELECT d.prv_doklad AS doklad FROM ksz.uzavierka_dph_log g "
                     "  JOIN ksz.suma_dph d ON d.cislo_subjektu = g.cislo_objektu "
                     "  WHERE g.cislo_uzavierky = :cislo AND g.tabulka = 'ksz.suma_dph' AND %1 IS DISTINCT FROM g.nova_hodnota "
                     "  UNION SELECT g.cislo_objektu FROM ksz.uzavierka_dph_log g "
                     "  LEFT JOIN ksz.zavazky_hlavicka z ON z.cislo_subjektu = g.cislo_objektu "
                     "  LEFT JOIN ksz.pohladavky_hlavicka h ON h.cislo_subjektu = g.cislo_objektu "
                     "  WHERE g.cislo_uzavierky = :cislo AND g.stlpec = 'datum_kv' "
                     "  AND (z.cislo_subjektu IS NOT NULL OR h.cislo_subjektu IS NOT NULL) "
                     "  AND CAST(CASE g.tabulka WHEN 'ksz.zavazky_hlavicka' THEN z.datum_kv ELSE h.datum_kv END AS text) "
                     "      IS DISTINCT FROM g.nova_hodnota) x "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = x.doklad ORDER BY s.refer")
          .arg(sTeraz),
      p);
  QStringList aZmenene, aCisla;
  for (int i = 0; i < r.RowCount(); ++i) {
    aCisla << r.AsString(i, 0);
    aZmenene << r.AsString(i, 1).trimmed();
  }
  TSYS_Params v = p;
  v.Set(QStringLiteral("zmenene"), ArrayLiteral(aCisla));
  Work().Exec(QStringLiteral("UPDATE ksz.suma_dph d SET dph_mesiac = coalesce(m.stara_hodnota, d.dph_mesiac), "
                             "  dph_rok = coalesce(CAST(r.stara_hodnota AS integer), d.dph_rok) "
                             "FROM (SELECT DISTINCT cislo_objektu FROM ksz.uzavierka_dph_log "
                             "  WHERE cislo_uzavierky = :cislo AND tabulka = 'ksz.suma_dph') ok "
                             "LEFT JOIN ksz.uzavierka_dph_log m ON m.cislo_uzavierky = :cislo "
                             "  AND m.tabulka = 'ksz.suma_dph' AND m.stlpec = 'dph_mesiac' AND m.cislo_objektu = ok.cislo_objektu "
                             "LEFT JOIN ksz.uzavierka_dph_log r ON r.cislo_uzavierky = :cislo "
                             "  AND r.tabulka = 'ksz.suma_dph' AND r.stlpec = 'dph_rok' AND r.cislo_objektu = ok.cislo_objektu "
                             "WHERE d.cislo_subjektu = ok.cislo_objektu "
                             "  AND d.prv_doklad <> ALL (CAST(:zmenene AS integer[]))"),
              v);
  for (const char* s : {"ksz.zavazky_hlavicka", "ksz.pohladavky_hlavicka"})
    // The table is one of the invoice headers the closing logs.
    Work().Exec(QStringLiteral("UPDATE %1 h SET datum_kv = CAST(g.stara_hodnota AS date) FROM ksz.uzavierka_dph_log g "
                               "WHERE g.cislo_uzavierky = :cislo AND g.tabulka = '%1' AND g.stlpec = 'datum_kv' "
                               "AND h.cislo_subjektu = g.cislo_objektu "
                               "AND h.cislo_subjektu <> ALL (CAST(:zmenene AS integer[]))")
                    .arg(QString::fromLatin1(s)),
                v);
  Work().Exec(QStringLiteral("DELETE FROM ksz.uzavierka_dph_log WHERE cislo_uzavierky = :cislo"), p);
  return aZmenene;
}

// The period before nKod of a monthly or quarterly payer, as a step back.
QString KrokSpat(bool bMesacny, int nKod) {
  int n = nKod;
  if (bMesacny)
    n = nKod - 1;
  else if (nKod == 500)
    n = 410;
  else if (nKod == 410)
    n = 307;
  else if (nKod == 307)
    n = 204;
  else if (nKod == 204)
    n = 101;
  return PadLeft(QString::number(n), 3, QStringLiteral("0"));
}

QStringList Zrusit(int nDanObd) {
  const TRoky roky = ZamkniRoky();
  if (roky.sKod.toInt() != nDanObd)
    throw EKolmar(QStringLiteral("Daňové obdobie bolo zmenené, funkciu spustil pravdepodobne iný užívateľ !"));
  if (JeRokUzavrety())
    throw EKolmar(Uvodzovky(Rok()) + QStringLiteral("je uzavretý, zrušenie uzávierky DPH nie je možné !"));
  if (roky.sKod == QLatin1String("001") || roky.sKod == QLatin1String("101"))
    throw EKolmar((roky.bMesacny ? QStringLiteral("Mesiac JANUÁR ") : QStringLiteral("1. štvrťrok ")) +
                  QStringLiteral("ešte nie je uzavretý !"));
  if (const int nUzavierka = PoslednaUzavierka(roky.sKod))
    return Vrat(nUzavierka);
  // A closing made before the log: only the period steps back.
  Work().Exec(QStringLiteral("UPDATE ksz.lokal_param SET danove_obdobie = :kod WHERE rok = :rok"),
              {{QStringLiteral("kod"), KrokSpat(roky.bMesacny, nDanObd)}, {QStringLiteral("rok"), Rok()}});
  return {};
}

// The main window shows the new period once it is committed.
void OznamObdobie() {
  if (SYS_Global->pMainNotify && SYS_ConnectionForm->TranCount() == 0)
    SYS_Global->pMainNotify->ResetDanObd();
}

} // namespace

TUCT_UzavierkaDPH::TNoveObdobie TUCT_UzavierkaDPH::NoveObdobie(bool bMesacny, bool bZmena, int nStare) {
  if (bMesacny && !bZmena)
    return nStare >= 12 ? TNoveObdobie{1, true} : TNoveObdobie{nStare + 1, false};
  if (bMesacny) {
    if (nStare >= 10)
      return {101, true};
    return {nStare <= 3 ? 204 : nStare <= 6 ? 307 : 410, false};
  }
  if (!bZmena)
    return nStare == 410 ? TNoveObdobie{101, true} : TNoveObdobie{nStare + 103, false};
  switch (nStare) {
  case 101:
    return {4, false};
  case 204:
    return {7, false};
  case 307:
    return {10, false};
  case 410:
    return {1, true};
  default:
    return {nStare, false};
  }
}

QDate TUCT_UzavierkaDPH::DatumUhrad(bool bMesacny, const QString& sStare, int nRok) {
  const int nMesiac = sStare.mid(1, 2).toInt();
  return GetKoniecMesiaca(bMesacny ? nMesiac : nMesiac + 2, QString::number(nRok));
}

bool TUCT_UzavierkaDPH::Uzavri(int nDanObd, bool bZmena) {
  const TSYS_WaitCursor kurzor;
  TBeh b;
  b.bZmena = bZmena;
  if (!SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; },
                                            [&] { Uzavriet(b, nDanObd); })) {
    SYS_Error->SetFail(QStringLiteral("Uzávierka daňového obdobia nebola úspešná !"));
    return false;
  }
  SYS_Error->SetInfo(QStringLiteral("Uzávierka daňového obdobia úspešne vykonaná !"));
  OznamObdobie();
  return true;
}

bool TUCT_UzavierkaDPH::Zrus(int nDanObd) {
  const TSYS_WaitCursor kurzor;
  QStringList aZmenene;
  if (!SYS_ConnectionForm->RunInTransaction([](const QString& sCause) { return sCause; },
                                            [&] { aZmenene = Zrusit(nDanObd); })) {
    SYS_Error->SetFail(QStringLiteral("Zrušenie uzávierka daňového obdobia nebolo úspešné !"));
    return false;
  }
  for (const QString& s : aZmenene)
    SYS_Error->SetInfo(QStringLiteral("Doklad %1 bol po uzávierke DPH zmenený, jeho obdobie DPH sa nevracia !").arg(s));
  SYS_Error->SetInfo(QStringLiteral("Zrušenie uzávierky daňového obdobia úspešne vykonané !"));
  OznamObdobie();
  return true;
}
