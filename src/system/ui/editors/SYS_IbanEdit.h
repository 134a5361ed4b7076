#pragma once

#include <QStringList>

class QObject;
class TSYS_DBEdit;
class TSYS_DataSet;

// An IBAN of up to 34 characters typed or pasted in groups of four: 42 with the
// blanks, which are not stored.
constexpr int nIbanSMedzerami = 34 + 8;

// Makes pEdit an IBAN edit: it takes nIbanSMedzerami characters whatever the length
// of its column, and stores the text without the blanks.
void NastavIbanEdit(TSYS_DBEdit* pEdit);
// pEditor was made an IBAN edit.
bool JeIbanEdit(const QObject* pEditor);
// The IBAN fields aPolia of ds show in groups of four after every open (before
// what ds's AfterOpen did so far).
void IbanyVSkupinach(TSYS_DataSet& ds, const QStringList& aPolia);
