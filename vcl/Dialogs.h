#pragma once
// The system's file-open dialog, as a component of the form.

#include "Classes.h"

class TOpenDialog : public TComponent {
public:
    using TComponent::TComponent;

    bool CzytajWlasciwosc(const Wlasciwosc& w, const TMetodyFormularza& metody) override;

    // Shows the dialog; true when the user chose a file, now in FileName.
    bool Execute();

    String DefaultExt;
    String FileName;
    String Filter;  // pairs of description and pattern, each part after a '|'
    String InitialDir;
    String Title;
};
