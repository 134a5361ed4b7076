/*
 * Lists the chart of accounts with its own query, ordered by number. The constructor sets up the
 * query and the columns and leaves a handler that, on opening, gives the flag and open-item fields
 * functions turning stored codes into readable text. Deleting goes through FBeforeDelete, which
 * also asks TCIS_RozvrhZaznam.
 */
#include "codelists/CIS_RozvrhPrehlad.h"

#include "codelists/CIS_RozvrhZaznam.h"

#include "system/core/SYS_ComboBoxStyle.h"

namespace {

// The order is used by position: the constructor skips the first three names and pairs the rest
// with the column titles.
const QStringList aPriznaky{QStringLiteral("aktivum"),   QStringLiteral("danovy"),    QStringLiteral("ochrana"),
                            QStringLiteral("p_utvar"),   QStringLiteral("p_okruh"),   QStringLiteral("p_partner"),
                            QStringLiteral("p_parznak"), QStringLiteral("p_pracovnik"), QStringLiteral("p_stroj"),
                            QStringLiteral("p_skpmat"),  QStringLiteral("p_doklad")};

QString AnoNie(const TSYS_Field&, const QVariant& v) {
  const QString s = v.toString().trimmed();
  // Anything but "A" and "N" is shown as stored, so an empty flag stays blank instead of reading
  // as no.
  return s == QLatin1String("A") ? QStringLiteral("Ano") : s == QLatin1String("N") ? QStringLiteral("Nie") : s;
}

QString Saldokonto(const TSYS_Field&, const QVariant& v) {
  return SYS_ComboBoxStyle->DC_Saldokonto().Text(v.toString().trimmed());
}

} // namespace

TCIS_RozvrhPrehlad::TCIS_RozvrhPrehlad() {
  // The outer join keeps an account in the list even when it has no row in subjekty.
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.uctovny_rozvrh.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "aktivum, danovy, ochrana, platnost_od, platnost_do, p_utvar, p_okruh, p_partner, p_parznak, "
                     "p_pracovnik, p_stroj, p_skpmat, p_doklad, zaokr_euro, saldokonto"),
      QStringLiteral("  FROM ksz.uctovny_rozvrh"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.uctovny_rozvrh.cislo_subjektu"),
      QStringLiteral(" ORDER BY refer")};
  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Číslo účtu"), 90);
  DevGrid->AddColumn(QStringLiteral("nazov"), QStringLiteral("Názov účtu"), 300);
  DevGrid->AddColumn(QStringLiteral("aktivum"), QStringLiteral("Aktívum"), 60);
  DevGrid->AddColumn(QStringLiteral("danovy"), QStringLiteral("Daňový"), 60);
  DevGrid->AddColumn(QStringLiteral("saldokonto"), QStringLiteral("Saldokonto"), 90);
  DevGrid->AddColumn(QStringLiteral("platnost_od"), QStringLiteral("Platnosť od"), 70);
  DevGrid->AddColumn(QStringLiteral("platnost_do"), QStringLiteral("Platnosť do"), 70);
  const QStringList aStlpce{QStringLiteral("Útvar"),    QStringLiteral("Okruh"),  QStringLiteral("Partner"),
                            QStringLiteral("Párovací znak"), QStringLiteral("Pracovník"), QStringLiteral("Stroj"),
                            QStringLiteral("Skupina mat."), QStringLiteral("Podľa dokladov")};
  // Index 0 pairs aPriznaky[3], p_utvar, with "Útvar", and index 7 pairs aPriznaky[10], p_doklad,
  // with the last title. A flag inserted in only one list would put titles over the wrong columns.
  for (int i = 0; i < aStlpce.size(); ++i)
    DevGrid->AddColumn(aPriznaky[i + 3], aStlpce[i], 60);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("ochrana"), QStringLiteral("Ochrana"), 60), false);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
  // The handler uses only names that outlive the constructor, so it can run at any later opening.
  Hlavicka.AfterOpen = [](TSYS_DataSet& q) {
    for (const QString& s : aPriznaky)
      q.FieldByName(s).OnGetText = AnoNie;
    q.FieldByName(QStringLiteral("saldokonto")).OnGetText = Saldokonto;
  };
}

bool TCIS_RozvrhPrehlad::FBeforeDelete(int nCislo) {
  // The account's own test runs only when the general one has agreed.
  return TSYS_PrehladGridForm::FBeforeDelete(nCislo) && TCIS_RozvrhZaznam::MozeVymazat(nCislo);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_RozvrhPrehlad);
