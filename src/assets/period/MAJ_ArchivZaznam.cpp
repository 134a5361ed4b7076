/*
 * Describes the archive table once for its users: the record takes the description in its
 * constructor, and static access lets the overview build its grid without creating a record. The
 * fields fall into three groups: the captioned header fields, the plain copied columns and the
 * captioned amounts that carry a sum.
 */
#include "assets/period/MAJ_ArchivZaznam.h"

TSYS_ZaznamPopis TMAJ_ArchivZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.maj_archiv"));
  // Popis captions the field named just before it, so the order within this chain matters.
  p.Pole(QStringLiteral("refer"))
      .Popis(QStringLiteral("Inventárne číslo"))
      .Pole(QStringLiteral("nazov"))
      .Popis(QStringLiteral("Názov"))
      .Odkaz(QStringLiteral("karta"))
      .Popis(QStringLiteral("Karta"))
      .Stlpec(QStringLiteral("archiv_rok"))
      .Popis(QStringLiteral("Rok"))
      .Stlpec(QStringLiteral("archiv_mesiac"))
      .Popis(QStringLiteral("Mesiac"));
  // The card's columns as the closing copied them.
  p.Stlpce({QStringLiteral("vyrcislo"),    QStringLiteral("odbor"),       QStringLiteral("kp"),
            QStringLiteral("stavba"),      QStringLiteral("poh_zar"),     QStringLiteral("poh_vyr"),
            QStringLiteral("datum_zar"),   QStringLiteral("datum_vyr"),   QStringLiteral("doklad_zar"),
            QStringLiteral("doklad_vyr"),  QStringLiteral("pracovnik"),   QStringLiteral("utvar"),
            QStringLiteral("okruh"),       QStringLiteral("stroj"),       QStringLiteral("cislo_stroja"),
            QStringLiteral("kusy"),        QStringLiteral("zv_datum"),    QStringLiteral("zv_cena"),
            QStringLiteral("d_skupina"),   QStringLiteral("d_zivotnost"), QStringLiteral("d_sposob"),
            QStringLiteral("d_uplatnit"),  QStringLiteral("d_rok"),       QStringLiteral("d_odpis"),
            QStringLiteral("u_sposob"),    QStringLiteral("u_sadzba"),    QStringLiteral("u_zivotnost"),
            QStringLiteral("u_rok"),       QStringLiteral("poznamky"),    QStringLiteral("d_neupl_odp_1rok"),
            QStringLiteral("d_odpis_stary"), QStringLiteral("d_opravky_stary")});
  // These seven amounts and the 32 columns above are together the 39 names in aArchivovaneStlpce.
  // A column added to only one of the two places would be archived without being described here,
  // or described without being archived.
  const std::pair<const char*, const char*> aSumy[] = {
      {"d_vst_cena", "Daňová vstupná cena"}, {"d_opravky", "Daňové oprávky"},
      {"u_vst_cena", "Účtovná vstupná cena"}, {"u_opravky", "Účtovné oprávky"},
      {"u_zost_cena", "Zostatková cena"},     {"u_mesacny", "Mesačný odpis"},
      {"u_od11", "Odpis od 1.1."}};
  for (const auto& [sStlpec, sPopis] : aSumy)
    p.Stlpec(QString::fromLatin1(sStlpec)).Popis(QString::fromUtf8(sPopis)).Suma();
  return p;
}

// The base constructor receives only the record's name for messages, so the description is
// assigned in the body.
TMAJ_ArchivZaznam::TMAJ_ArchivZaznam() : TMAJ_OdvodenyZaznam(QStringLiteral("archívu kariet")) { Popis = PopisTriedy(); }

KOLMAR_REGISTER_ZAZNAM(TMAJ_ArchivForm, TMAJ_ArchivZaznam);
