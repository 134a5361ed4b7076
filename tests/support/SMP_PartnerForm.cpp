#include "support/SMP_PartnerForm.h"

#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TSMP_PartnerForm::TSMP_PartnerForm() {
  setObjectName(QStringLiteral("SMP_PartnerForm"));
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT ksz.smp_partner.cislo_subjektu, subjekty.refer, subjekty.nazov, ksz.smp_partner.ico, "
                     "ksz.smp_partner.obec, ksz.smp_partner.psc, ksz.smp_partner.email, ksz.smp_partner.kredit, "
                     "ksz.smp_partner.datum_zmluvy"),
      QStringLiteral("  FROM ksz.smp_partner"),
      QStringLiteral("  JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.smp_partner.cislo_subjektu"),
      QStringLiteral(" WHERE ksz.smp_partner.cislo_subjektu = :cislo_subjektu")};
  Hlavicka.InsertSQL = QStringList{
      QStringLiteral("INSERT INTO ksz.smp_partner (cislo_subjektu, ico, obec, psc, email, kredit, datum_zmluvy) "
                     "VALUES (:cislo_subjektu, :ico, :obec, :psc, :email, :kredit, :datum_zmluvy)")};
  Hlavicka.ModifySQL = QStringList{
      QStringLiteral("UPDATE ksz.smp_partner SET cislo_subjektu = :cislo_subjektu, ico = :ico, obec = :obec, "
                     "psc = :psc, email = :email, kredit = :kredit, datum_zmluvy = :datum_zmluvy "
                     "WHERE cislo_subjektu = :OLD_cislo_subjektu")};
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Referencia:", Edit("refer"), "Názov:", Edit("nazov"))
      .Row("IČO:", Edit("ico"), "E-mail:", Edit("email"))
      .Row("Obec:", Edit("obec"), "PSČ:", Edit("psc"))
      .Row("Kredit:", Calc("kredit"), "Dátum zmluvy:", Date("datum_zmluvy"));
  FormCreate();
}

bool TSMP_PartnerForm::FAcceptHlavicka(TSYS_DataSet&) { return true; }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSMP_PartnerForm);
