#pragma once
#include <QStringList>

class TSYS_DataSet;
class TSYS_Field;

// One value carried from a field to a same-named one, by the target's type: texts,
// integers, Booleans and numbers always (a NULL source gives '', 0 or false; amounts
// exactly), dates and times only when the source has one (else the target keeps its
// value); fields of other types are not carried.
void CopyFieldValue(TSYS_Field& target, const TSYS_Field& source);

// The copy of a record into a new record being edited (copy as new, copy of marked
// records): every field of target that a field of source names, except the names
// in aVynechat (letter case ignored) and fields whose Tag is negative.
void CopyFields(const TSYS_DataSet& source, TSYS_DataSet& target, const QStringList& aVynechat);
