#include "warehouse/documents/SKL_ZapisKariet.h"

#include "warehouse/cards/SKL_KartyZaznam.h"
#include "warehouse/SKL_Ponuky.h"

#include "system/core/numbers_dates/Currency.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/records/SYS_CislovanieZlozky.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_ZlozkaZapisu.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
constexpr int nZlozkaKariet = 708;
const char* const sChybaUlozenia = "Chyba pri uložení skladovej karty !";
// A new card's code the numbering cannot give, as the register says of a code taken.
const char* const sZaberana = "Záznam už existuje !";

TSYS_Connection& Praca() { return SYS_ConnectionForm->SQLConnect; }

QString Riadok(int nRiadok) { return TSKL_ZapisKariet::Riadok(nRiadok); }

// The materials of document :d's lines, and the cards of material m.material in the
// document's store and the working year: each material's cards are found by the
// store's and material's index, whatever the statistics say of the cards' table.
const QString sMaterialy = QStringLiteral(
    "(SELECT DISTINCT p.material FROM ksz.skl_doklady_polozka p WHERE p.cislo_subjektu = :d ORDER BY p.material) m");
const QString sKartyMaterialu = QStringLiteral(
    " FROM ksz.skl_karty_hlavicka k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu WHERE s.rok = :rok "
    "AND k.sklad = (SELECT h.sklad FROM ksz.skl_doklady_hlavicka h WHERE h.cislo_subjektu = :d) "
    "AND k.material = m.material ORDER BY k.cislo_subjektu");

// The document's header and its lines in line order (a document without lines: one
// row without a line).
const QString sDoklad = QStringLiteral(
    "SELECT h.sklad, coalesce(rtrim(ss.refer), ''), h.datum, coalesce(h.pohyb, 0), coalesce(rtrim(dp.typ), ''), "
    "p.cislo_objektu, p.riadok, coalesce(p.material, 0), coalesce(rtrim(sm.refer), ''), coalesce(p.mnozstvo, 0), "
    "coalesce(p.mj, 0), coalesce(p.jedn_cena, 0), coalesce(p.cena, 0), coalesce(p.sadzba_dane, 0) "
    "FROM ksz.skl_doklady_hlavicka h LEFT JOIN ksz.subjekty ss ON ss.cislo_subjektu = h.sklad "
    "LEFT JOIN ksz.skl_druhy_pohybov dp ON dp.cislo_subjektu = h.pohyb "
    "LEFT JOIN ksz.skl_doklady_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
    "LEFT JOIN ksz.subjekty sm ON sm.cislo_subjektu = p.material WHERE h.cislo_subjektu = :d ORDER BY p.riadok");

// The cards the document reaches, their register rows and rows locked material by
// material, as a card's save locks its register row: others' saves of them wait for this
// transaction, and it for theirs.
const QString sZamok = QStringLiteral("SELECT z.cislo_subjektu FROM ") + sMaterialy +
                       QStringLiteral(" CROSS JOIN LATERAL (SELECT s.cislo_subjektu") + sKartyMaterialu +
                       QStringLiteral(" FOR UPDATE OF s, k) z");

// Of each material the card (the first of the store, material and year), its values,
// its last line number and its latest line dated after the document (the latest
// date, of it the highest line number) with that line's document. A statement of its
// own behind the lock, so that it reads what was committed while the lock waited.
const QString sKarty =
    QStringLiteral("SELECT m.material, c.cislo_subjektu, c.mnozstvo, c.cena, c.min_poc, c.max_poc, c.krit_poc, "
                   "coalesce((SELECT max(r.riadok) FROM ksz.skl_karty_polozka r WHERE r.cislo_subjektu = "
                   "c.cislo_subjektu), 0), l.datum, coalesce(l.refer, '') FROM ") +
    sMaterialy +
    QStringLiteral(" CROSS JOIN LATERAL (SELECT k.cislo_subjektu, k.mnozstvo, k.cena, k.min_poc, k.max_poc, k.krit_poc") +
    sKartyMaterialu +
    QStringLiteral(" LIMIT 1) c LEFT JOIN LATERAL (SELECT p.datum, rtrim(x.refer) AS refer "
                   "FROM ksz.skl_karty_polozka p LEFT JOIN ksz.subjekty x ON x.cislo_subjektu = p.prv_doklad "
                   "WHERE p.cislo_subjektu = c.cislo_subjektu AND p.datum > (SELECT h.datum FROM "
                   "ksz.skl_doklady_hlavicka h WHERE h.cislo_subjektu = :d) ORDER BY p.datum DESC, p.riadok DESC "
                   "LIMIT 1) l ON true");

struct TRiadok {
  int nRiadok = 0, nMaterial = 0, nMj = 0, nSadzba = 0;
  QString sMaterial;
  Currency nMnozstvo, nJednCena, nCena;
};

struct TDoklad {
  int nSklad = 0, nPohyb = 0;
  QString sSklad;
  QDate dDatum;
  bool bVydaj = false;
  QList<TRiadok> aRiadky;
};

struct TKarta {
  int nCislo = 0; // 0 while the card is one this document opens
  int nMj = 0, nSadzba = 0, nRiadok = 0;
  Currency nMnozstvo, nCena, nJednCena, nMin, nMax, nKrit;
  QDate dPosledny;
  QString sPoslednyDoklad;
};

// A line of a card as written.
struct TRiadokKarty {
  int nMaterial = 0, nRiadok = 0, nRiadokDokladu = 0;
  Currency nPrijem, nVydaj, nJednCena, nZostatok, nZmena;
};

TDoklad Doklad(const TSYS_Result& r) {
  if (r.RowCount() == 0)
    throw EKolmar(S("Chyba pri načítaní skladového dokladu !"));
  TDoklad d;
  d.nSklad = int(r.AsInteger(0, 0));
  d.sSklad = r.AsString(0, 1).trimmed();
  d.dDatum = r.AsDate(0, 2);
  d.nPohyb = int(r.AsInteger(0, 3));
  d.bVydaj = SKL_Ponuky::JeVydajovyTyp(r.AsString(0, 4).trimmed());
  for (int i = 0; i < r.RowCount(); ++i) {
    if (r.IsNull(i, 5))
      continue;
    d.aRiadky.append({int(r.AsInteger(i, 6)), int(r.AsInteger(i, 7)), int(r.AsInteger(i, 10)), int(r.AsInteger(i, 13)),
                      r.AsString(i, 8).trimmed(), r.AsCurrency(i, 9), r.AsCurrency(i, 11), r.AsCurrency(i, 12)});
  }
  return d;
}

QHash<int, TKarta> Karty(const TSYS_Result& r) {
  QHash<int, TKarta> karty;
  for (int i = 0; i < r.RowCount(); ++i) {
    TKarta k;
    k.nCislo = int(r.AsInteger(i, 1));
    k.nMnozstvo = r.AsCurrency(i, 2);
    k.nCena = r.AsCurrency(i, 3);
    k.nMin = r.AsCurrency(i, 4);
    k.nMax = r.AsCurrency(i, 5);
    k.nKrit = r.AsCurrency(i, 6);
    k.nRiadok = int(r.AsInteger(i, 7));
    if (!r.IsNull(i, 8)) {
      k.dPosledny = r.AsDate(i, 8);
      k.sPoslednyDoklad = r.AsString(i, 9).trimmed();
    }
    karty.insert(int(r.AsInteger(i, 0)), k);
  }
  return karty;
}

// The limits of a card after a line, compared in hundredths.
void KontrolaKarty(const TKarta& k, int nRiadok) {
  const auto sto = [](const Currency& n) { return n.RoundHalfUp(2); };
  const Currency nMnozstvo = sto(k.nMnozstvo);
  if (k.nMnozstvo < Currency())
    throw EKolmar(Riadok(nRiadok) + S(" - stav na skladovej karte nemôže byť menší ako nula !"));
  if (k.nCena < Currency())
    throw EKolmar(Riadok(nRiadok) + S(" - cena na skladovej karte nemôže byť menšia ako nula !"));
  const Currency nMin = sto(k.nMin), nMax = sto(k.nMax), nKrit = sto(k.nKrit);
  if (k.nMin != Currency() && nMnozstvo < nMin)
    throw EKolmar(Riadok(nRiadok) + S(" - minimálne povolené množstvo na karte je ") + CurrToStrDot(nMin, 2) + S(" !"));
  if (k.nMax != Currency() && nMnozstvo > nMax)
    throw EKolmar(Riadok(nRiadok) + S(" - maximálne povolené množstvo na karte je ") + CurrToStrDot(nMax, 2) + S(" !"));
  if (k.nKrit != Currency() && nMnozstvo <= nKrit)
    SYS_Error->SetWarning(Riadok(nRiadok) + S(" - množstvo na karte je pod hranicou kritického množstva (") +
                          CurrToStrDot(nKrit, 2) + S(") !"));
}

// The card of line r: the one read, else for a receipt a new one, as the card's
// save checks it (realisation runs only past the opening balance).
TKarta& KartaRiadku(QHash<int, TKarta>& karty, QList<int>& aNove, const TDoklad& d, const TRiadok& r) {
  const auto it = karty.find(r.nMaterial);
  if (it != karty.end())
    return *it;
  if (d.bVydaj)
    throw EKolmar(Riadok(r.nRiadok) + S(" - v sklade ") + d.sSklad + S(" materiál ") + r.sMaterial +
                  S(" ešte nemá otvorenú kartu !"));
  if (const auto o = TSKL_KartyZaznam::Kontrola(d.nSklad, r.nMaterial, Currency(), r.nMj, Currency(), Currency(), false)) {
    SYS_Error->SetFail(o->sText);
    throw EKolmar(S(sChybaUlozenia));
  }
  aNove << r.nMaterial;
  TKarta k;
  k.nMj = r.nMj;
  return *karty.insert(r.nMaterial, k);
}

// The document's date is not before the card's latest movement.
void KontrolaDatumu(const TKarta& k, const QDate& dDatum) {
  if (!k.dPosledny.isValid())
    return;
  const QString sFormat = QStringLiteral("dd.MM.yyyy");
  throw EKolmar(S("Dátum ") + dDatum.toString(sFormat) + S(" je menší ako dátum posledného pohybu na karte (") +
                k.dPosledny.toString(sFormat) + S(" doklad ") + k.sPoslednyDoklad + S(") !"));
}

// Line r applied to its card k: the card line it gets.
TRiadokKarty Pohyb(TKarta& k, const TDoklad& d, const TRiadok& r) {
  k.nMnozstvo += d.bVydaj ? -r.nMnozstvo : r.nMnozstvo;
  k.nCena += d.bVydaj ? -r.nCena : r.nCena;
  k.nJednCena = k.nMnozstvo == Currency() ? Currency()
                                          : Currency::Divide(k.nCena, k.nMnozstvo, 4, Currency::TRound::HalfUp);
  k.nSadzba = r.nSadzba;
  ++k.nRiadok;
  return {r.nMaterial,  k.nRiadok,   r.nRiadok, d.bVydaj ? Currency() : r.nMnozstvo, d.bVydaj ? r.nMnozstvo : Currency(),
          r.nJednCena, k.nMnozstvo, r.nCena};
}

// The cards aNove (materials) opened in folder 708 of the working year, numbered by
// the folder under its lock, their numbers put into karty.
void OtvorKarty(QHash<int, TKarta>& karty, const QList<int>& aNove, const TDoklad& d, const QDateTime& dTeraz, int nUser) {
  TSYS_Connection& c = Praca();
  std::optional<TSYS_ZlozkaZapisu> z = TSYS_ZlozkaZapisu::Drzana(c, nZlozkaKariet);
  if (!z) {
    z = TSYS_ZlozkaZapisu::Z(c.Exec(TSYS_ZlozkaZapisu::CitanieZlozky(), {{QStringLiteral("zlozka"), nZlozkaKariet}}));
    if (!z)
      throw EKolmar(S("Zložka č. %1 neexistuje v databáze !").arg(nZlozkaKariet));
    TSYS_ZlozkaZapisu::Drz(c, *z);
  }
  const TSYS_CislovanieZlozky cislovanie(nZlozkaKariet, z->sMaska, z->bPodlaObdobia, SYS_Global->sRok);
  QStringList aKody, aMaterialy, aMj;
  QString sKod = cislovanie.Cislo(c);
  for (int nMaterial : aNove) {
    if (sKod.isEmpty())
      throw EKolmar(S(sZaberana));
    aKody << WithoutApostrophes(sKod);
    aMaterialy << QString::number(nMaterial);
    aMj << QString::number(karty.value(nMaterial).nMj);
    sKod = cislovanie.Nasledujuce(sKod);
  }
  // Each code checked as the register's insert of a numbered record checks it.
  const TSYS_Result r = c.Exec(
      QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (rok, refer, nazov, zlozka, datum_vzniku, datum_zmeny, "
                     "vytvoril, zmenil) SELECT :rok, v.refer, '', :zlozka, :datum, :datum, :user, :user "
                     "FROM unnest(CAST(:kody AS text[])) WITH ORDINALITY AS v(refer, i) WHERE NOT :jednoznacna OR "
                     "ksz.jednoznacna_referencia(:zlozka, CAST(v.refer AS varchar), :rok, :per_year) ORDER BY v.i "
                     "RETURNING cislo_subjektu, refer) "
                     "INSERT INTO ksz.skl_karty_hlavicka (cislo_subjektu, sklad, material, mj) "
                     "SELECT s.cislo_subjektu, :sklad, v.material, nullif(v.mj, 0) FROM s JOIN unnest(CAST(:kody AS "
                     "text[]), CAST(:materialy AS integer[]), CAST(:mj AS integer[])) AS v(refer, material, mj) "
                     "ON v.refer = s.refer RETURNING material, cislo_subjektu"),
      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()},
       {QStringLiteral("zlozka"), nZlozkaKariet},
       {QStringLiteral("datum"), dTeraz},
       {QStringLiteral("user"), nUser},
       {QStringLiteral("kody"), ArrayLiteral(aKody)},
       {QStringLiteral("jednoznacna"), z->bJednoznacna},
       {QStringLiteral("per_year"), z->bPodlaObdobia},
       {QStringLiteral("sklad"), d.nSklad},
       {QStringLiteral("materialy"), ArrayLiteral(aMaterialy)},
       {QStringLiteral("mj"), ArrayLiteral(aMj)}});
  if (r.RowCount() != aNove.size())
    throw EKolmar(S(sZaberana));
  for (int i = 0; i < r.RowCount(); ++i)
    karty[int(r.AsInteger(i, 0))].nCislo = int(r.AsInteger(i, 1));
}

// The cards' new values and lines, the register rows of the cards stamped as a
// card's save stamps them; the lines' statement waits for its answer, so that a
// failure is the card writer's.
void Uloz(const QHash<int, TKarta>& karty, const QList<TRiadokKarty>& aRiadky, const TDoklad& d, int nDoklad,
          const QDateTime& dTeraz, int nUser) {
  TSYS_Connection& c = Praca();
  const TSYS_Connection::TZapisuje zapisuje(c, S(sChybaUlozenia));
  QStringList aKarty, aMnozstva, aCeny, aJednCeny, aSadzby;
  // Every card read or opened is of a line of the document.
  for (auto it = karty.cbegin(); it != karty.cend(); ++it) {
    aKarty << QString::number(it->nCislo);
    aMnozstva << it->nMnozstvo.ToNumeric();
    aCeny << it->nCena.ToNumeric();
    aJednCeny << it->nJednCena.ToNumeric();
    aSadzby << QString::number(it->nSadzba);
  }
  c.ExecLater(QStringLiteral("UPDATE ksz.subjekty SET datum_zmeny = :datum, zmenil = :user "
                             "WHERE ksz.subjekty.cislo_subjektu = ANY(CAST(:karty AS integer[]))"),
              {{QStringLiteral("datum"), dTeraz},
               {QStringLiteral("user"), nUser},
               {QStringLiteral("karty"), ArrayLiteral(aKarty)}});
  c.ExecLater(QStringLiteral("UPDATE ksz.skl_karty_hlavicka k SET mnozstvo = v.m, cena = v.c, jedn_cena = v.j, "
                             "sadzba_dane = nullif(v.s, 0) FROM unnest(CAST(:karty AS integer[]), CAST(:m AS numeric[]), "
                             "CAST(:c AS numeric[]), CAST(:j AS numeric[]), CAST(:s AS integer[])) AS v(k, m, c, j, s) "
                             "WHERE k.cislo_subjektu = v.k"),
              {{QStringLiteral("karty"), ArrayLiteral(aKarty)},
               {QStringLiteral("m"), ArrayLiteral(aMnozstva)},
               {QStringLiteral("c"), ArrayLiteral(aCeny)},
               {QStringLiteral("j"), ArrayLiteral(aJednCeny)},
               {QStringLiteral("s"), ArrayLiteral(aSadzby)}});
  QStringList aKartyRiadkov, aCisla, aPrvRiadky, aPrijmy, aVydaje, aJednCenyRiadkov, aZostatky, aZmeny;
  for (const TRiadokKarty& r : aRiadky) {
    aKartyRiadkov << QString::number(karty.value(r.nMaterial).nCislo);
    aCisla << QString::number(r.nRiadok);
    aPrvRiadky << QString::number(r.nRiadokDokladu);
    aPrijmy << r.nPrijem.ToNumeric();
    aVydaje << r.nVydaj.ToNumeric();
    aJednCenyRiadkov << r.nJednCena.ToNumeric();
    aZostatky << r.nZostatok.ToNumeric();
    aZmeny << r.nZmena.ToNumeric();
  }
  c.Exec(QStringLiteral("INSERT INTO ksz.skl_karty_polozka (cislo_subjektu, riadok, datum, prv_doklad, prv_riadok, pohyb, "
                        "prijem, vydaj, jedn_cena, zostatok, zmena_ceny) SELECT v.k, v.r, :datum, :doklad, v.pr, "
                        "nullif(:pohyb, 0), v.p, v.v, v.j, v.z, v.c FROM unnest(CAST(:k AS integer[]), "
                        "CAST(:r AS integer[]), CAST(:pr AS integer[]), CAST(:p AS numeric[]), CAST(:v AS numeric[]), "
                        "CAST(:j AS numeric[]), CAST(:z AS numeric[]), CAST(:c AS numeric[])) "
                        "WITH ORDINALITY AS v(k, r, pr, p, v, j, z, c, i) ORDER BY v.i"),
         {{QStringLiteral("datum"), d.dDatum},
          {QStringLiteral("doklad"), nDoklad},
          {QStringLiteral("pohyb"), d.nPohyb},
          {QStringLiteral("k"), ArrayLiteral(aKartyRiadkov)},
          {QStringLiteral("r"), ArrayLiteral(aCisla)},
          {QStringLiteral("pr"), ArrayLiteral(aPrvRiadky)},
          {QStringLiteral("p"), ArrayLiteral(aPrijmy)},
          {QStringLiteral("v"), ArrayLiteral(aVydaje)},
          {QStringLiteral("j"), ArrayLiteral(aJednCenyRiadkov)},
          {QStringLiteral("z"), ArrayLiteral(aZostatky)},
          {QStringLiteral("c"), ArrayLiteral(aZmeny)}});
}

} // namespace

void TSKL_ZapisKariet::Zapis(int nDoklad) {
  const TSYS_Params p{{QStringLiteral("d"), nDoklad}, {QStringLiteral("rok"), SYS_Global->sRok.toInt()}};
  QList<TSYS_Connection::TRead> a{{sDoklad, p, {}, {}}, {sZamok, p, {}, {}}, {sKarty, p, {}, {}}};
  Praca().ExecReads(a);
  for (const TSYS_Connection::TRead& r : std::as_const(a))
    if (r.error)
      throw *r.error;
  const TDoklad d = Doklad(a[0].result);
  QHash<int, TKarta> karty = Karty(a[2].result);
  QList<int> aNove;
  QList<TRiadokKarty> aRiadky;
  for (const TRiadok& r : d.aRiadky) {
    TKarta& k = KartaRiadku(karty, aNove, d, r);
    KontrolaDatumu(k, d.dDatum);
    aRiadky << Pohyb(k, d, r);
    KontrolaKarty(k, r.nRiadok);
  }
  if (aRiadky.isEmpty())
    return;
  const QDateTime dTeraz = QDateTime::currentDateTime();
  const int nUser = SYS_ConnectionForm->FGetUzivatel();
  try {
    if (!aNove.isEmpty())
      OtvorKarty(karty, aNove, d, dTeraz, nUser);
    Uloz(karty, aRiadky, d, nDoklad, dTeraz, nUser);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    throw EKolmar(S(sChybaUlozenia));
  }
}

QString TSKL_ZapisKariet::Riadok(int nRiadok) { return S("Riadok č. ") + QString::number(nRiadok); }
