/*
 * Describes the material master cards and composes their stored number. PopisTriedy serves both
 * the record and the overview, and FKontrola rewrites the typed number through Cislo, using the
 * code of the chosen group.
 */
#include "warehouse/setup/SKL_MaterialZaznam.h"

#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

TSYS_ZaznamPopis TSKL_MaterialZaznam::PopisTriedy() {
  // This one list gives the columns, the number format and the overview columns of the measures,
  // so a new measure is added here and in aNadpisy, at the same position.
  const QStringList aRozmery = {QStringLiteral("vyska"), QStringLiteral("sirka"), QStringLiteral("hlbka"),
                                QStringLiteral("hmotnost"), QStringLiteral("objem"), QStringLiteral("nosnost")};
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.skl_material"));
  p.Stlpce(QStringList{QStringLiteral("popis"), QStringLiteral("prir_pred"), QStringLiteral("prir_spot"),
                       QStringLiteral("zaruka")} +
           aRozmery)
      .Odkaz(QStringLiteral("skp_mat"))
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Číslo materiálu je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov materiálu je povinný údaj !"), true)
      .Pole(QStringLiteral("skp_mat")).Povinny(QStringLiteral("Skupina materiálu je povinný údaj !"))
      .Pole(QStringLiteral("zaruka")).Predvolena(0).Format(QStringLiteral("0"));
  for (const char* s : {"prir_pred", "prir_spot"})
    p.Pole(QLatin1String(s)).Predvolena(0).Suma();
  for (const QString& s : aRozmery)
    p.Pole(s).Format(QStringLiteral(",0.00"));
  p.Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 100)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
      .Zoznam(QStringLiteral("skp_mat_refer"), QStringLiteral("Skp. mat."), 60)
      .Zoznam(QStringLiteral("prir_pred"), QStringLiteral("Prir. pred."), 70)
      .Zoznam(QStringLiteral("prir_spot"), QStringLiteral("Prir. spot."), 70)
      .Zoznam(QStringLiteral("popis"), QStringLiteral("Popis"), 200);
  const char* aNadpisy[] = {"Výška", "Šírka", "Hľbka", "Hmotnosť", "Objem", "Nosnosť"};
  // Fields and headings are paired by index; the loop runs over aRozmery, so aNadpisy must have at
  // least as many entries.
  for (qsizetype i = 0; i < aRozmery.size(); ++i)
    p.Zoznam(aRozmery[i], QString::fromUtf8(aNadpisy[i]), 70);
  return p.Zoznam(QStringLiteral("zaruka"), QStringLiteral("Záruka"), 60);
}

TSKL_MaterialZaznam::TSKL_MaterialZaznam() { Popis = PopisTriedy(); }

QString TSKL_MaterialZaznam::Cislo(const QString& sSkupina, const QString& sCislo) {
  // For group "12" and typed "345", padding gives "000000000345", mid drops two characters and
  // leaves "0000000345", and the result is "120000000345". With a two-character group code, saving
  // that number again gives the same result, and moving the material to group "15" gives
  // "150000000345". Of more than twelve typed characters, those after the twelfth are lost.
  return sSkupina + sCislo.trimmed().rightJustified(12, QLatin1Char('0')).mid(2, 10).rightJustified(10, QLatin1Char('0'));
}

// Does not refuse anything; it changes the record instead, replacing the typed number with the
// composed one on each check.
bool TSKL_MaterialZaznam::FKontrola() {
  const QString sSkupina = ReferOdkazu(Hlavicka, QStringLiteral("skp_mat")).trimmed();
  Pole("refer").SetAsString(Cislo(sSkupina, Pole("refer").AsString()));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TSKL_MaterialForm, TSKL_MaterialZaznam);
KOLMAR_REGISTER_PREHLAD(TSKL_MaterialPrehlad, TSKL_MaterialZaznam::PopisTriedy);
