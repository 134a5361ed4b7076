#include "accounting/ledger/UCT_PrevzatiePohybov.h"

#include "accounting/ledger/FNC_PrevzatieForm.h"
#include "accounting/ledger/UCT_MsucZaznam.h"
#include "accounting/rules/UCT_Rozmer.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QDateTime>
#include <QStringList>

namespace {

constexpr int nZlozkaMsuc = 24;

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// The dimensions of a side in the order the ledger row's form checks them.
QList<TUCT_Rozmer> Rozmery() { return TUCT_Rozmer::Poradie(u"UOPTZSK"); }

QString L1(const char* s) { return QString::fromLatin1(s); }

// The month columns of both sides, md1 ... md12, dal1 ... dal12.
QStringList Mesiace() {
  QStringList a;
  for (const char* sStrana : {"md", "dal"})
    for (int n = 1; n <= 12; ++n)
      a << L1(sStrana) + QString::number(n);
  return a;
}

// The whole take-over in one statement, so that the lines added to the ledger and
// the lines marked are the same set read in one snapshot. When a chosen line
// cannot be taken over (a month outside 1 to 12, no account, a dimension its account
// requires missing), nothing is written and the statement returns that line.
//
// l   the chosen open lines of the year, locked: a line another session changed
//     meanwhile is read as it was committed, for the sums and the marks alike;
// st  their two sides, the dimensions reduced to what the account requires;
// k   the sums per ledger combination and month column, numbered in key order;
// e   the ledger row each combination adds to (the lowest, as a search would find);
// zi, mi  new register and ledger rows, coded from :prvy in key order;
// mu  the rows found, their months added, closing balances and dimensions as a
//     validated save of the record form leaves them;
// dm  the lines marked;
// su, sd  the change stamps of the ledger rows' register rows (whose code and name
//     are written again without apostrophes, as every save writes them) and of the
//     lines' register rows.
QString Prikaz() {
  const QStringList aMesiace = Mesiace();
  QStringList aStrana, aSumy, aKluc, aPriznaky, aChyby, aZhoda, aNoveStlpce, aNoveHodnoty, aZmeny;
  for (const TUCT_Rozmer& r : Rozmery()) {
    const QString d = r.Pole();
    const bool bText = r.JeText();
    aStrana << QStringLiteral("CASE WHEN r.p_%1 = 'A' THEN %2 ELSE %3 END AS %1, coalesce(r.p_%1, 'N') = 'A' AS f_%1")
                   .arg(d, bText ? QStringLiteral("rtrim(x.parznak)") : QStringLiteral("x.") + d,
                        bText ? QStringLiteral("''") : QStringLiteral("0"));
    aChyby << QStringLiteral("WHEN r.p_%1 = 'A' AND %2 THEN '%1'")
                  .arg(d, bText ? QStringLiteral("rtrim(x.parznak) = ''") : QStringLiteral("x.%1 = 0").arg(d));
    aKluc << d;
    aPriznaky << QStringLiteral("f_") + d;
    aZhoda << QStringLiteral("mm.%1 = k.%1").arg(d);
    aNoveStlpce << d;
    aNoveHodnoty << QStringLiteral("n.") + d;
    aZmeny << QStringLiteral("%1 = CASE WHEN j.f_%1 THEN m.%1 ELSE %2 END").arg(d, bText ? QStringLiteral("''") : QStringLiteral("0"));
  }
  QStringList aNoveSumy, aZmenySum;
  for (const QString& m : aMesiace) {
    const QString sStrana = m.startsWith(QLatin1String("md")) ? QStringLiteral("md") : QStringLiteral("dal");
    aSumy << QStringLiteral("sum(suma) FILTER (WHERE strana = '%1' AND mesiac = %2) AS %3")
                 .arg(sStrana, m.mid(sStrana.size()), m);
    aNoveSumy << QStringLiteral("n.") + m;
    aZmenySum << QStringLiteral("%1 = CASE WHEN j.%1 IS NULL THEN m.%1 ELSE coalesce(m.%1, 0) + j.%1 END").arg(m);
  }
  QStringList aKonecne, aKonecneZmeny;
  for (const char* s : {"md", "dal"}) {
    QStringList aNove{QStringLiteral("0")}, aZmenene{QStringLiteral("coalesce(m.%1_poc, 0)").arg(L1(s))};
    for (int n = 1; n <= 12; ++n) {
      aNove << QStringLiteral("coalesce(n.%1%2, 0)").arg(L1(s)).arg(n);
      aZmenene << QStringLiteral("coalesce(m.%1%2, 0) + coalesce(j.%1%2, 0)").arg(L1(s)).arg(n);
    }
    aKonecne << aNove.join(QLatin1String(" + "));
    aKonecneZmeny << QStringLiteral("%1 = ").arg(L1(s)) + aZmenene.join(QLatin1String(" + "));
  }
  const QString sCislo = QStringLiteral("(CAST(:prvy AS bigint) + n.c - 1)::text");
  const QString sKod = QStringLiteral("(CAST(:predpona AS text) || CASE WHEN length(%1) >= CAST(:sirka AS integer) "
                                      "THEN %1 ELSE lpad(%1, CAST(:sirka AS integer), '0') END)")
                           .arg(sCislo);
  const QString sKluc = QStringLiteral("ucet, ") + aKluc.join(QLatin1String(", ")) + QStringLiteral(", doklad");
  const QString sStrany = QStringLiteral("(1, 'md', l.md_ucet, l.md_utvar, l.md_okruh, l.md_pracovnik, l.md_partner, "
                                         "l.md_parznak, l.md_stroj, l.md_skpmat), (2, 'dal', l.dal_ucet, l.dal_utvar, "
                                         "l.dal_okruh, l.dal_pracovnik, l.dal_partner, l.dal_parznak, l.dal_stroj, l.dal_skpmat)");
  return QStringLiteral(
             "WITH l AS (SELECT d.* FROM ksz.dennik d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
             "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = d.prv_doklad LEFT JOIN ksz.zlozky z ON z.cislo_zlozky = p.zlozka "
             "WHERE s.rok = :rok AND d.prevzaty = 'N' AND CASE coalesce(z.trieda, 0) WHEN 506 THEN CAST(:majetok AS boolean) "
             "WHEN 707 THEN CAST(:sklad AS boolean) WHEN 923 THEN CAST(:mzdy AS boolean) ELSE CAST(:doklady AS boolean) END "
             "FOR UPDATE OF d), "
             "st AS (SELECT l.cislo_subjektu AS riadok, l.prv_doklad, l.suma, l.mesiac, x.poradie, x.strana, x.ucet, %1, "
             "CASE WHEN r.p_doklad = 'A' THEN l.prv_doklad ELSE 0 END AS doklad, coalesce(r.p_doklad, 'N') = 'A' AS f_doklad, "
             "CASE WHEN l.mesiac NOT BETWEEN 1 AND 12 THEN 'mesiac' WHEN x.ucet = 0 THEN 'ucet' %2 END AS chyba "
             "FROM l CROSS JOIN LATERAL (VALUES %3) x(poradie, strana, ucet, utvar, okruh, pracovnik, partner, parznak, stroj, "
             "skpmat) LEFT JOIN ksz.uctovny_rozvrh r ON r.cislo_subjektu = x.ucet), "
             "chyba AS (SELECT riadok, prv_doklad, strana, ucet, mesiac, chyba FROM st WHERE chyba IS NOT NULL "
             "ORDER BY riadok, poradie LIMIT 1), "
             "k AS (SELECT %4, %5, f_doklad, %6, row_number() OVER (ORDER BY %4) AS poradie FROM st "
             "WHERE NOT EXISTS (SELECT 1 FROM chyba) GROUP BY %4, %5, f_doklad), "
             "mm AS (SELECT m.cislo_subjektu, coalesce(m.ucet, 0) AS ucet, coalesce(m.utvar, 0) AS utvar, "
             "coalesce(m.okruh, 0) AS okruh, coalesce(m.pracovnik, 0) AS pracovnik, coalesce(m.partner, 0) AS partner, "
             "coalesce(rtrim(m.parznak), '') AS parznak, coalesce(m.stroj, 0) AS stroj, coalesce(m.skpmat, 0) AS skpmat, "
             "coalesce(m.doklad, 0) AS doklad FROM ksz.msuc m JOIN ksz.subjekty s ON s.cislo_subjektu = m.cislo_subjektu "
             "WHERE s.rok = :rok), "
             "e AS (SELECT k.poradie, min(mm.cislo_subjektu) AS riadok FROM k LEFT JOIN mm ON mm.ucet = k.ucet AND %7 "
             "AND (NOT k.f_doklad OR mm.doklad = k.doklad) GROUP BY k.poradie), "
             "j AS (SELECT k.*, e.riadok FROM k JOIN e USING (poradie)), "
             "n AS (SELECT j.*, row_number() OVER (ORDER BY j.poradie) AS c FROM j WHERE j.riadok IS NULL), "
             "zi AS (INSERT INTO ksz.subjekty (rok, refer, nazov, zlozka, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
             "SELECT :rok, %8, '', %9, :datum, :datum, :user, :user FROM n ORDER BY n.c RETURNING cislo_subjektu, refer), "
             "mi AS (INSERT INTO ksz.msuc (cislo_subjektu, ucet, %10, doklad, md_poc, dal_poc, %11, md, dal) "
             "SELECT zi.cislo_subjektu, n.ucet, %12, n.doklad, 0, 0, %13, %14 FROM n JOIN zi ON zi.refer = %8 "
             "RETURNING cislo_subjektu), "
             "mu AS (UPDATE ksz.msuc m SET %15, %16, %17 FROM j WHERE m.cislo_subjektu = j.riadok RETURNING m.cislo_subjektu), "
             "dm AS (UPDATE ksz.dennik d SET prevzaty = 'A' FROM l WHERE d.cislo_subjektu = l.cislo_subjektu "
             "AND NOT EXISTS (SELECT 1 FROM chyba) RETURNING d.cislo_subjektu), "
             "su AS (UPDATE ksz.subjekty s SET datum_zmeny = :datum, zmenil = :user, refer = replace(coalesce(s.refer, ''), "
             "'''', ''), nazov = replace(coalesce(s.nazov, ''), '''', '') WHERE s.cislo_subjektu IN (SELECT "
             "cislo_subjektu FROM mu) RETURNING 1), "
             "sd AS (UPDATE ksz.subjekty s SET datum_zmeny = :datum, zmenil = :user WHERE s.cislo_subjektu IN "
             "(SELECT cislo_subjektu FROM dm) RETURNING 1) "
             "SELECT (SELECT count(*) FROM dm), (SELECT count(*) FROM mi), (SELECT count(*) FROM su) + (SELECT count(*) FROM sd), "
             "c.prv_doklad, c.strana, c.ucet, c.mesiac, c.chyba FROM (VALUES (1)) v LEFT JOIN chyba c ON true")
      .arg(aStrana.join(QLatin1String(", ")), aChyby.join(QLatin1Char(' ')), sStrany, sKluc, aPriznaky.join(QLatin1String(", ")),
           aSumy.join(QLatin1String(", ")), aZhoda.join(QLatin1String(" AND ")), sKod, QString::number(nZlozkaMsuc))
      .arg(aNoveStlpce.join(QLatin1String(", ")), aMesiace.join(QLatin1String(", ")), aNoveHodnoty.join(QLatin1String(", ")),
           aNoveSumy.join(QLatin1String(", ")), aKonecne.join(QLatin1String(", ")), aZmenySum.join(QLatin1String(", ")),
           aKonecneZmeny.join(QLatin1String(", ")), aZmeny.join(QLatin1String(", ")));
}

// Reports why the side sStrana of a line of document nDoklad was refused, as the
// line-by-line addition reports it, and raises the run's failure.
[[noreturn]] void Odmietni(int nDoklad, const QString& sStrana, int nUcet, int nMesiac, const QString& sChyba) {
  const QString sVykonanie = QStringLiteral("Chyba pri vykonaní funkcie !\r\rChybové hlásenie:\r");
  if (sChyba == QLatin1String("mesiac")) {
    SYS_Error->SetFail(sVykonanie + QStringLiteral("Účtovný mesiac %1 nie je mesiacom roka 1 až 12 !").arg(nMesiac));
  } else {
    SYS_Error->SetFail(sChyba == QLatin1String("ucet") ? QStringLiteral("Účet je povinný údaj!")
                                                        : TUCT_MsucZaznam::TextPovinnehoRozmeru(GetReferSubjektu(nUcet), sChyba));
    SYS_Error->SetFail(sVykonanie + QStringLiteral("Chyba pri uložení stavu účtov !"));
  }
  throw EKolmar(QStringLiteral("Chyba pri prevzatí pohybu dokladu %1, strana %2 !").arg(GetReferSubjektu(nDoklad), sStrana.toUpper()));
}

} // namespace

void TUCT_PrevzatiePohybov::FPrevzatiePohybov(TFNC_ParamForm* pDialog) {
  const auto* pPrevzatie = dynamic_cast<const TFNC_PrevzatieForm*>(pDialog);
  Prevezmi(pPrevzatie ? pPrevzatie->Skupiny() : TSkupiny());
}

QString TUCT_PrevzatiePohybov::Odmietnutie() {
  const int nRok = SYS_Global->sRok.toInt();
  if (SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY")) == QLatin1String("A"))
    return QStringLiteral("Rok %1 je uzavretý, prevzatie účtovných pohybov nie je povolené !").arg(nRok);
  if (SYS_Global->GetUzavVar(QStringLiteral("KROK")).toInt() >= 3)
    return QStringLiteral("Denník je uzavretý, prevzatie účtovných pohybov nie je povolené !");
  const QString sKrokPredch = SYS_Global->GetUzavVar(QStringLiteral("KROK"), nRok - 1);
  if (sKrokPredch != QLatin1String("1") && sKrokPredch != QLatin1String("99"))
    return QStringLiteral("Prebieha ročná uzávierka predchádzajúceho roka %1, prevzatie účtovných pohybov nie je povolené !")
        .arg(nRok - 1);
  return QString();
}

bool TUCT_PrevzatiePohybov::Prevezmi(const TSkupiny& skupiny) {
  const auto fChyba = [](const QString& sCause) {
    SYS_Error->SetFail(sCause);
    return QStringLiteral("Prevzatie účtovných pohybov nebolo úspešné !");
  };
  return SYS_ConnectionForm->RunInTransaction(fChyba, [&] {
    SYS_Error->SetInfo(QStringLiteral("Zahájenie prevzatia účtovných pohybov ..."));
    const TSYS_Teplomer teplomer(QStringLiteral("Prevzatie účtovných pohybov ..."));
    const int nRok = SYS_Global->sRok.toInt();
    const TSYS_Params rok{{QStringLiteral("rok"), nRok}};
    // A second take-over of the year waits here. New ledger rows are coded under the
    // folder's locks in the order a record form's save takes them; then the year's
    // ledger rows are locked, and the statement locks the lines it takes, so that the
    // removal of zero rows, a closing or a consolidation of the year waits for this
    // run, or this run for it.
    Work().AdvisoryLock(TLockKind::YearJob, nFunkcia * 10000 + nRok);
    if (const QString sOdmietnutie = Odmietnutie(); !sOdmietnutie.isEmpty())
      throw EKolmar(sOdmietnutie);
    const QString sMaska = Work()
                               .Value(QStringLiteral("SELECT maska FROM ksz.zlozky WHERE cislo_zlozky = :zlozka FOR UPDATE"),
                                      {{QStringLiteral("zlozka"), nZlozkaMsuc}})
                               .toString();
    Work().AdvisoryLock(TLockKind::Numbering, nZlozkaMsuc);
    Work().Exec(QStringLiteral("SELECT count(*) FROM (SELECT m.cislo_subjektu FROM ksz.msuc m JOIN ksz.subjekty s ON "
                               "s.cislo_subjektu = m.cislo_subjektu WHERE s.rok = :rok FOR UPDATE OF m) l"),
                rok);
    teplomer.Pozicia(10);
    // The first new code and how it is built: prefix and width of its number.
    const QString sPrvy = NextRefer(Work(), nZlozkaMsuc, sMaska, true, SYS_Global->sRok);
    qsizetype nCislo = sPrvy.size();
    while (nCislo > 0 && sPrvy.at(nCislo - 1).isDigit())
      --nCislo;
    bool bCislo = false;
    const qint64 nPrvy = sPrvy.mid(nCislo).toLongLong(&bCislo);
    if (!bCislo)
      throw EKolmar(QStringLiteral("Chyba pri uložení stavu účtov !"));
    const TSYS_Result r =
        Work().Exec(Prikaz(), {{QStringLiteral("rok"), nRok},
                               {QStringLiteral("doklady"), skupiny.bDoklady},
                               {QStringLiteral("majetok"), skupiny.bMajetok},
                               {QStringLiteral("sklad"), skupiny.bSklad},
                               {QStringLiteral("mzdy"), skupiny.bMzdy},
                               {QStringLiteral("predpona"), sPrvy.left(nCislo)},
                               {QStringLiteral("prvy"), nPrvy},
                               {QStringLiteral("sirka"), int(sPrvy.size() - nCislo)},
                               {QStringLiteral("datum"), QDateTime::currentDateTime()},
                               {QStringLiteral("user"), SYS_ConnectionForm->FGetUzivatel()}});
    if (!r.IsNull(0, 7))
      Odmietni(int(r.AsInteger(0, 3)), r.AsString(0, 4), int(r.AsInteger(0, 5)), int(r.AsInteger(0, 6)), r.AsString(0, 7));
    teplomer.Pozicia(100);
    SYS_Error->SetInfo(QStringLiteral("Prevzatie účtovných pohybov bolo úspešne vykonané !"));
  });
}
