/*
 * Converts between an annotation's texts, the tagged strings kept in an entity's extended data,
 * and the line drawn above the shelf. For an edit, the record is read, turned into texts,
 * overwritten with the new ones and written back.
 */
#include "annotation/chamfer/chamfer_record.h"

namespace {

CString SizeText(const ChamferTexts& texts)
{
    switch (texts.mode) {
    case SymbolMode::Times:
        return texts.length + "×" + texts.angle;
    // In drawing text, %%d stands for the degree sign.
    case SymbolMode::TimesDegrees:
        return texts.length + "×" + texts.angle + "%%d";
    case SymbolMode::LetterC:
        return "C" + texts.length;
    case SymbolMode::Plain:
        break;
    }
    return texts.length + texts.angle;
}

} // namespace

CString ChamferTexts::ResultText() const
{
    return remark.empty() ? SizeText(*this) : SizeText(*this) + "(" + remark + ")";
}

ChamferTexts TextsOfRecord(DaoJiaoRecord record)
{
    // A number such as 7 is caught before the cast, because the dialog indexes a table with the
    // mode.
    const int mode = LeadingInt(record[kModeTag]);
    return {record[kLengthTag], record[kAngleTag], record[kRemarkTag], record[kUnderTextTag],
            mode >= 0 && mode < kSymbolModeCount ? static_cast<SymbolMode>(mode) : SymbolMode::Plain};
}

void PutTextsInRecord(const ChamferTexts& texts, DaoJiaoRecord& record)
{
    record[kLengthTag] = texts.length;
    record[kAngleTag] = texts.angle;
    record[kRemarkTag] = texts.remark;
    record[kUnderTextTag] = texts.underText;
    // Drawings keep this number, so reordering SymbolMode would change what stored annotations
    // say.
    record[kModeTag] = std::to_string(static_cast<int>(texts.mode));
}

int ReadDaoJiaoRecord(const CString& application, const sds_name& entity, DaoJiaoRecord& record)
{
    ReadTaggedXData(entity, record, application);
    return RTNORM;
}

int WriteDaoJiaoRecord(const CString& application, const sds_name& entity, const DaoJiaoRecord& record)
{
    return WriteTaggedXData(entity, record, application) == RTNORM ? 1 : 0;
}
