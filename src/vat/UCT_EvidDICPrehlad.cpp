#include "vat/UCT_EvidDICPrehlad.h"

#include "system/core/SYS_ComboBoxStyle.h"
#include "system/ui/overview/SYS_Grid.h"

TUCT_EvidDICPrehlad::TUCT_EvidDICPrehlad() {
  setWindowTitle(QStringLiteral("Evidencia DIČ"));
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.evidencia_dic.cislo_subjektu, ksz.evidencia_dic.typ, partner.refer AS partner_refer, "
                     "partner.nazov AS partner_nazov, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                     "ksz.evidencia_dic.sadzba1, ksz.evidencia_dic.sadzba2, ksz.evidencia_dic.sadzba3, "
                     "ksz.evidencia_dic.poznamka"),
      QStringLiteral("  FROM ksz.evidencia_dic"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.evidencia_dic.cislo_subjektu"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty partner ON partner.cislo_subjektu = ksz.evidencia_dic.partner"),
      QStringLiteral(" ORDER BY refer")};
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    ds.FieldByName(QStringLiteral("typ")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return SYS_ComboBoxStyle->DC_TypICDPH().Text(v.toString());
    };
    for (const char* s : {"sadzba1", "sadzba2", "sadzba3"})
      ds.FieldByName(QString::fromLatin1(s)).DisplayFormat = QStringLiteral(",0");
  };
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);
  struct {
    const char *sField, *sCaption;
    int nSirka;
  } aStlpce[] = {{"typ", "Typ", 110},          {"partner_refer", "Partner", 80}, {"partner_nazov", "Názov partnera", 200},
                 {"refer", "IČ DPH", 110},     {"nazov", "DIČ", 110},            {"sadzba1", "Sadzba nízka", 80},
                 {"sadzba2", "Sadzba vysoká", 80}, {"sadzba3", "Sadzba ostatná", 80}, {"poznamka", "Poznámka", 200}};
  for (const auto& s : aStlpce)
    DevGrid->AddColumn(QString::fromLatin1(s.sField), QString::fromUtf8(s.sCaption), s.nSirka);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EvidDICPrehlad);
