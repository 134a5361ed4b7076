/*
 * Builds the database and the global state that tests of the VAT control statement start from, and
 * reads the computed statement back as text. The constructor saves the globals, sets a working
 * year with May open and adds rate codes and partners; the destructor puts the globals back.
 * Records are made in two steps: Zaznam inserts the common row and returns its key, and Vloz adds
 * the rows of the particular tables under that key. Napocet runs the computation, after which
 * Riadky and Hlavicka turn its result into strings that a test can compare whole.
 */
#include "vat/KVDPHClient.h"

#include "support/VlozRiadok.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QDateTime>

// Takes the amount as decimal text, such as "100.25", so a test does not write it as a
// floating-point number.
QVariant Suma(const char* s) { return CurrVar(Currency(QString::fromLatin1(s))); }

// The initializers run before the body, so they catch the globals before these are overwritten.
// The member nRok must also be set by then, because Zaznam, called below through Kod and Partner,
// falls back on it.
TKVDPHClient::TKVDPHClient(int nRok)
    : bPovodnePU(SYS_Global->IsPU()), bPovodneJU(SYS_Global->IsJU()), sPovodnyRok(SYS_Global->sRok),
      sPovodnyMesiac(SYS_Global->sUctMes), dPovodnyDen(SYS_Global->GetCurDate()), nRok(nRok) {
  SYS_Global->sRok = QString::number(nRok);
  SYS_Global->sUctMes = QStringLiteral("0");
  SYS_Global->SetCurDate(QDate(nRok, 6, 10));
  SYS_Global->SetPU(true);
  // An existing row is left alone here, whereas the parameters below are overwritten, since tests
  // rely on a monthly payer with period '005'.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (:rok, 'N', 'A', '0') "
                              "ON CONFLICT (rok) DO NOTHING"),
               {{QStringLiteral("rok"), nRok}});
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (:rok, 'A', '005') "
                              "ON CONFLICT (rok) DO UPDATE SET mesacny_platca = 'A', danove_obdobie = '005'"),
               {{QStringLiteral("rok"), nRok}});
  // The periods meet without a gap, 31 December 2024 and 1 January 2025, and an invalid QDate
  // leaves the end open. K23, K19 and K5 have no rate before 2025, so a test in 2024 needs K20, KR
  // or K10.
  const QDate d2023(2023, 1, 1), d2024(2024, 12, 31), d2025(2025, 1, 1);
  nK23 = Kod(QStringLiteral("K23"), {{d2025, QDate(), 23}});
  nK19 = Kod(QStringLiteral("K19"), {{d2025, QDate(), 19}});
  nK5 = Kod(QStringLiteral("K5"), {{d2025, QDate(), 5}});
  nK10 = Kod(QStringLiteral("K10"), {{d2023, QDate(), 10}});
  nK20 = Kod(QStringLiteral("K20"), {{d2023, d2024, 20}, {d2025, QDate(), 23}});
  nKR = Kod(QStringLiteral("KR"), {{d2023, d2024, 10}, {d2025, QDate(), 19}});
  nP1 = Partner(QStringLiteral("P1"), QStringLiteral("SK1111111111"));
  nP2 = Partner(QStringLiteral("P2"), QStringLiteral("SK2222222222"));
  nP3 = Partner(QStringLiteral("P3"), QStringLiteral("SK3333333333"));
}

// Being a destructor, this also runs when a failed ASSERT leaves the test early, so the next test
// does not inherit the year, the date or the accounting flags.
TKVDPHClient::~TKVDPHClient() {
  SYS_Global->SetPU(bPovodnePU);
  SYS_Global->SetJU(bPovodneJU);
  SYS_Global->sRok = sPovodnyRok;
  SYS_Global->sUctMes = sPovodnyMesiac;
  SYS_Global->SetCurDate(dPovodnyDen);
}

int TKVDPHClient::Zaznam(int nZlozka, const QString& sRefer, int nRok) {
  // Year 0 stands for the client's own year. The parameter hides the member of the same name,
  // hence this->.
  if (nRok == 0)
    nRok = this->nRok;
  // The reference also serves as the name, and RETURNING hands back the new key within the same
  // statement.
  return s.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
                            "zmenil) VALUES (:zlozka, :rok, :refer, :refer, localtimestamp, localtimestamp, 0, 0) "
                            "RETURNING cislo_subjektu"),
             {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("rok"), nRok}, {QStringLiteral("refer"), sRefer}})
      .toInt();
}

void TKVDPHClient::Vloz(const QString& sTabulka, const TPolia& aPolia) {
  TSYS_Params params;
  // The column name is also the parameter name; an empty QVariant passes through as a null, which
  // callers use for fields without a value.
  for (const auto& [sStlpec, v] : aPolia)
    params.Set(sStlpec, v);
  VlozRiadok(s.owner, sTabulka, params);
}

int TKVDPHClient::Kod(const QString& sRefer, const QList<std::tuple<QDate, QDate, int>>& aSadzby) {
  const int n = Zaznam(26, sRefer);
  Vloz(QStringLiteral("kody_dph_hlavicka"), {{QStringLiteral("cislo_subjektu"), n}, {QStringLiteral("strana"), QStringLiteral("VYS")}});
  int r = 0;
  // Each period of validity becomes one row, numbered from 1: K20 gets row 1 with 20 up to the end
  // of 2024 and row 2 with 23 from 2025 and a null end.
  for (const auto& [dOd, dDo, nSadzba] : aSadzby)
    Vloz(QStringLiteral("kody_dph_polozka"),
         {{QStringLiteral("cislo_subjektu"), n}, {QStringLiteral("riadok"), ++r}, {QStringLiteral("platnost_od"), dOd},
          {QStringLiteral("platnost_do"), dDo.isValid() ? QVariant(dDo) : QVariant()}, {QStringLiteral("sadzba"), nSadzba}});
  return n;
}

int TKVDPHClient::Partner(const QString& sRefer, const QString& sIcDph) {
  const int n = Zaznam(11, sRefer);
  Vloz(QStringLiteral("obchodni_partneri"), {{QStringLiteral("cislo_subjektu"), n}, {QStringLiteral("icdph"), sIcDph}});
  return n;
}

int TKVDPHClient::Podklady(bool bMesacne, int nObdobie, int nOd, int nDo, const QString& sDruh, const QDate& dUhrad) {
  // The number counts the papers of all years, so the first papers are PDPH1 and the next PDPH2
  // even after the working year changes.
  const int n = Zaznam(64, QStringLiteral("PDPH%1").arg(Pocet("podklady_dph_hlavicka") + 1));
  // Either the month or the quarter is filled and the other stays null. The range of months is not
  // derived: Podklady(false, 2, 4, 6) stores quarter 2 with months 4 to 6 as given.
  Vloz(QStringLiteral("podklady_dph_hlavicka"),
       {{QStringLiteral("cislo_subjektu"), n}, {QStringLiteral("druh_vykazu"), sDruh},
        {QStringLiteral("obdobie_mesiac"), bMesacne ? QVariant(nObdobie) : QVariant()},
        {QStringLiteral("obdobie_stvrtrok"), bMesacne ? QVariant() : QVariant(nObdobie)},
        {QStringLiteral("obdobie_rok"), nRok}, {QStringLiteral("datum_uhrad"), dUhrad},
        {QStringLiteral("mesiac_od"), nOd}, {QStringLiteral("mesiac_do"), nDo}});
  return n;
}

void TKVDPHClient::Podklad(int nPodklady, int nDoklad, int nRiadok, const QDate& dDatum, const char* sZaklad,
                           const char* sDph, const char* sOdpocet) {
  // The item takes the next number within its own papers, while nRiadok is the line of the source
  // document.
  const int nCislo = Text(QStringLiteral("SELECT count(*) + 1 FROM ksz.podklady_dph_polozka WHERE cislo_subjektu = :p"),
                          {{QStringLiteral("p"), nPodklady}})
                         .toInt();
  // Base and tax are stored twice, also as the paid amounts, so the item counts as paid in full.
  // The month is padded to two digits after a leading 0: May gives "005" and October "010".
  Vloz(QStringLiteral("podklady_dph_polozka"),
       {{QStringLiteral("cislo_subjektu"), nPodklady}, {QStringLiteral("riadok"), nCislo},
        {QStringLiteral("prv_doklad"), nDoklad}, {QStringLiteral("prv_riadok"), nRiadok},
        {QStringLiteral("datum"), dDatum}, {QStringLiteral("zaklad"), Suma(sZaklad)}, {QStringLiteral("dph"), Suma(sDph)},
        {QStringLiteral("upl_zaklad"), Suma(sZaklad)}, {QStringLiteral("upl_dph"), Suma(sDph)},
        {QStringLiteral("upl_upr_dph"), Suma(sOdpocet)}, {QStringLiteral("dph_rok"), dDatum.year()},
        {QStringLiteral("dph_mesiac"), QStringLiteral("0%1").arg(dDatum.month(), 2, 10, QLatin1Char('0'))}});
}

// The table name is a stem shared with Riadok: "pohladavky" leads to pohladavky_hlavicka here and
// to pohladavky_polozka there.
int TKVDPHClient::Doklad(const char* sTabulka, int nZlozka, const QString& sRefer, const TPolia& aHlavicka) {
  const int n = Zaznam(nZlozka, sRefer);
  Vloz(QString::fromLatin1(sTabulka) + QStringLiteral("_hlavicka"), TPolia{{QStringLiteral("cislo_subjektu"), n}} + aHlavicka);
  return n;
}

// The caller chooses the line number and has to give Podklad the same one for the item to refer to
// this line.
void TKVDPHClient::Riadok(const char* sTabulka, int nDoklad, int nRiadok, const TPolia& aPolia) {
  Vloz(QString::fromLatin1(sTabulka) + QStringLiteral("_polozka"),
       TPolia{{QStringLiteral("cislo_subjektu"), nDoklad}, {QStringLiteral("riadok"), nRiadok}} + aPolia);
}

// Sets the parameters of a monthly statement without a dialog. The year goes in as given; the
// client's own year is not put in for 0.
TUCT_NapocetKVDPH::TParametre TKVDPHClient::Mesiac(int nMesiac, int nPodklady, const QString& sDruh, int nRok) {
  TUCT_NapocetKVDPH::TParametre p;
  p.sDruh = sDruh;
  p.bMesacne = true;
  p.nMesiac = nMesiac;
  p.nPodklady = nPodklady;
  p.nRok = nRok;
  return p;
}

int TKVDPHClient::Napocet(TUCT_NapocetKVDPH::TParametre p, bool* pOk) {
  // Messages and the error state are emptied first, so what a test finds afterwards comes from
  // this run. The number stays 0 unless the computation sets it, and pOk may be null.
  s.prompter.aMessages.clear();
  SYS_Error->Reset();
  int nCislo = 0;
  const bool bOk = TUCT_NapocetKVDPH::Spusti(p, &nCislo);
  if (pOk)
    *pOk = bOk;
  return nCislo;
}

QStringList TKVDPHClient::Riadky(int nVykaz) {
  // In SQL a label joined to a null is null, and concat_ws skips nulls, so a line shows just the
  // fields it has: a base of 100 without a reduced base gives "z=100.00" and no "zz=". The subtype
  // needs its coalesce, or a line without one would lose its type too. The left joins keep lines
  // that have no corrected document or goods code.
  const TSYS_Result r = s.owner.Exec(
      QStringLiteral(
          "SELECT concat_ws(' ', rtrim(l.typ_riadku) || coalesce('/' || l.subtyp_riadku, ''), 'prv=' || pd.refer, "
          "'opr=' || od.refer, 'ic=' || l.icdph, 'f=' || l.cislo_faktury, 'of=' || l.cislo_opr_faktury, "
          "'d=' || to_char(l.datum, 'DD.MM.YYYY'), 'z=' || l.zaklad::numeric(19,2), 'zz=' || l.zaklad_znizena::numeric(19,2), "
          "'rz=' || l.rozdiel_zaklad::numeric(19,2), 'dan=' || l.dan::numeric(19,2), 'dz=' || l.dan_znizena::numeric(19,2), "
          "'rd=' || l.rozdiel_dan::numeric(19,2), 'odp=' || l.odp_dan::numeric(19,2), "
          "'rodp=' || l.rozdiel_odp_dan::numeric(19,2), 'c=' || l.celkom::numeric(19,2), 's=' || l.sadzba::numeric(19,0), "
          "'ko=' || l.kod_opravy, 'clo=' || cl.refer, 'druh=' || dr.refer, 'm=' || l.mnozstvo::numeric(19,2), "
          "'mr=' || l.mnozstvo_rozdiel::numeric(19,2), 'mj=' || l.mj, 'nv=' || nullif(l.nevymahatelna_pohladavka, 'N')) "
          "FROM ksz.kv_dph_polozka l LEFT JOIN ksz.subjekty pd ON pd.cislo_subjektu = l.prv_doklad "
          "LEFT JOIN ksz.subjekty od ON od.cislo_subjektu = l.opr_doklad "
          "LEFT JOIN ksz.subjekty cl ON cl.cislo_subjektu = l.kod_clo LEFT JOIN ksz.subjekty dr ON dr.cislo_subjektu = l.kod_druh "
          "WHERE l.cislo_subjektu = :v ORDER BY l.riadok"),
      {{QStringLiteral("v"), nVykaz}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

QString TKVDPHClient::Hlavicka(int nVykaz) {
  // Month and quarter fall back to empty text to hold their places, so month 5 of 2025 reads
  // "5||2025". The papers' reference comes last and drops out with its separator when there is
  // none.
  return Text(QStringLiteral("SELECT concat_ws('|', s.nazov, s.zlozka, s.rok, h.druh_vykazu, coalesce(h.obdobie_mesiac::text, ''), "
                             "coalesce(h.obdobie_stvrtrok::text, ''), h.obdobie_rok, h.mesiac_od, h.mesiac_do, p.refer) "
                             "FROM ksz.kv_dph_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                             "LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = h.podklady_dph WHERE h.cislo_subjektu = :v"),
              {{QStringLiteral("v"), nVykaz}});
}

// A null value becomes an empty string, so a test cannot tell the two apart here.
QString TKVDPHClient::Text(const QString& sSql, const TSYS_Params& params) { return s.owner.Value(sSql, params).toString(); }

int TKVDPHClient::Pocet(const char* sTabulka) {
  // A table name cannot be bound as a query parameter, so it is put into the statement's text.
  return Text(QStringLiteral("SELECT count(*) FROM ksz.%1").arg(QLatin1String(sTabulka))).toInt();
}
