#pragma once
#include "reports/letters/REP_PartnerListForm.h"

// The letter asking a partner to confirm the open balance between it and the firm
// on an inventory date: what the partner owes the firm, or what the firm owes it.
// The two differ only in their texts and in which side's documents count with
// which sign (TStrana); nothing is written to the database.
class TREP_OdsuhlasForm : public TREP_PartnerListForm {
  Q_OBJECT
public:
  static constexpr int nVztahTextPred = 64;

  struct TStrana {
    const char* sNazov;     // caption
    const char* sVec;       // the subject line
    const char* sTextPred;  // the introduction
    int nDlzkaNazvu;        // of PARTNER_NAZOV
    int nZnamienkoPohladavok; // 1: the issued invoices count as they are, -1: negated
  };

  explicit TREP_OdsuhlasForm(const TStrana& strana);
  void AfterCiselnik(const QString& sField, int nCS) override;

  QString Ponuka() const override;
  QString Riadky() const override;

protected:
  void Predvolby(bool bNovy) override;
  int VztahListu(const QString& sField) override;
  std::unique_ptr<TSYS_RiadkyForm> VytvorEditor() override;
  QString ParameterPonuky() const override { return QStringLiteral("date1"); }
  QDate Datum() const override;

private:
  const TStrana& strana;
};
