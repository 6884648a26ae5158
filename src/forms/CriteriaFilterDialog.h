#pragma once

class DataSet;
class Query;

// What the list window needs of its filter dialog (TF_FiltroGlobal2): the dialog's criteria
// set, the modal run that applies the criteria to the list's query, and whether it did.
class CriteriaFilterDialog
{
public:
    virtual ~CriteriaFilterDialog() = default;

    virtual DataSet *criteria() = 0;
    virtual void Filtro(Query *MTable) = 0;
    virtual bool isOk() const = 0;
};
