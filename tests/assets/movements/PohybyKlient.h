#pragma once
#include "assets/KartyKlient.h"
#include "assets/movements/MAJ_PohybKarty.h"

#include <QMap>
#include <tuple>

// May 2025 of a double-entry client: the card DM0100 of 10 000.00 of department 01
// with 1 670.40 depreciated, 139.20 a month, and one kind of each movement type
// with a rule for the department: "06" and "07" posting the change of the input
// price (item "04"), "08" the residual price (item "03"), "11" the change of the
// monthly depreciation (item "06").
struct TPohyby : TKarty {
  TPohyby() {
    const int n013 = s.Ucet(S("013100"), 2020), n541 = s.Ucet(S("541100"), 2020);
    for (const auto& [sRefer, sTyp, sPolozka] :
         {std::tuple{"06", "06", "04"}, {"07", "07", "04"}, {"08", "08", "03"}, {"11", "11", "06"}}) {
      const int n = Pohyb(sRefer, sTyp, sPolozka);
      Pravidlo(n, n541, n013);
      aPohyby[QString::fromLatin1(sTyp)] = n;
    }
    nKarta = TMajetokKlient::Karta(S("DM0100"), 2024,
                   {{S("odbor"), QString::number(nOdbor)}, {S("utvar"), QString::number(nU1)},
                    {S("okruh"), QString::number(nO1)}, {S("datum_zar"), S("DATE '2024-03-15'")},
                    {S("d_sposob"), S("'R'")}, {S("d_rok"), S("2")}, {S("d_vst_cena"), S("10000")},
                    {S("d_opravky"), S("1000")}, {S("u_sposob"), S("'S'")}, {S("u_sadzba"), S("16.7")},
                    {S("u_vst_cena"), S("10000")}, {S("u_opravky"), S("1670.40")}, {S("u_od11"), S("556.80")},
                    {S("u_zost_cena"), S("8329.60")}, {S("u_mesacny"), S("139.20")}});
  }
  QString Spusti(const TMAJ_VstupPohybu& v, int n = 0) {
    VytvorPohybKarty(n ? n : nKarta, v);
    return s.Messages();
  }
  TMAJ_VstupPohybu Vstup(const char* sStrana, const char* sTyp) const {
    TMAJ_VstupPohybu v;
    v.sStrana = S(sStrana);
    v.nPohyb = aPohyby.value(QString::fromLatin1(sTyp));
    v.dDatum = QDate(2025, 5, 20);
    return v;
  }
  // The columns sStlpce of card n joined by "|".
  QString Stlpce(const char* sStlpce, int n = 0) {
    return Text(S("SELECT concat_ws('|', %1) FROM ksz.maj_karty WHERE cislo_subjektu = :k").arg(S(sStlpce)),
                n ? n : nKarta);
  }
  // "kind:amount:card" of the records, in the order written.
  QString Zapisy() {
    return Text(S("SELECT string_agg(trim(p.refer) || ':' || d.hodnota::numeric(19,2) || ':' || "
                  "coalesce(d.karta, 0) || ':' || d.stav, ' ' ORDER BY d.cislo_subjektu) FROM ksz.maj_uctovne_doklady d "
                  "JOIN ksz.subjekty p ON p.cislo_subjektu = d.maj_pohyb"));
  }
  // Every card, row, archive copy, record and machine as they stand.
  QString Stav() {
    return Text(S("SELECT concat_ws(E'\\n', (SELECT string_agg(row_to_json(k)::text, ';' ORDER BY cislo_subjektu) "
                  "FROM ksz.maj_karty k), (SELECT string_agg(row_to_json(o)::text, ';' ORDER BY cislo_subjektu) "
                  "FROM ksz.maj_odpisy o), (SELECT string_agg(row_to_json(a)::text, ';' ORDER BY cislo_subjektu) "
                  "FROM ksz.maj_archiv a), (SELECT string_agg(row_to_json(u)::text, ';' ORDER BY cislo_subjektu) "
                  "FROM ksz.maj_uctovne_doklady u), (SELECT string_agg(row_to_json(st)::text, ';' ORDER BY "
                  "cislo_subjektu) FROM ksz.stroje st))"));
  }
  QMap<QString, int> aPohyby;
  int nKarta = 0;
};

