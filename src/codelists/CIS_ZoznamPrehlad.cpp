#include "codelists/CIS_ZoznamPrehlad.h"

#include <QStringList>

void TCIS_ZoznamPrehlad::Tabulka(const QString& sTabulka, const QList<TStlpec>& aStlpce) {
  QStringList aCitane{sTabulka + QStringLiteral(".cislo_subjektu"), QStringLiteral("subjekty.refer AS refer"),
                      QStringLiteral("subjekty.nazov AS nazov")};
  for (const TStlpec& s : aStlpce) {
    if (s.sField != QLatin1String("refer") && s.sField != QLatin1String("nazov"))
      aCitane << s.sField;
    DevGrid->AddColumn(s.sField, s.sCaption, s.nSirka);
  }
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ") + aCitane.join(QStringLiteral(", ")), QStringLiteral("  FROM ") + sTabulka,
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ") + sTabulka +
          QStringLiteral(".cislo_subjektu"),
      QStringLiteral(" ORDER BY refer")};
}
