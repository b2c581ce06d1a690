#pragma once
// The main windows open where the user last left them: the rectangle is taken back when the
// window loads and kept when it unloads, through the platform's settings (Platform::
// RememberedPlacement). The first run, and any platform that keeps nothing, leave the window at
// the size and place its form gives it.
namespace ui {

class Form;

// What a form takes back: a window whose controls follow its size takes both; one laid out at a
// fixed size only its place, so that no remembered size cuts its controls off.
enum class PlacementPart { kPlaceAndSize, kPlaceOnly };

// Moves the form to where it was last left, if the platform remembers that.
void RestorePlacement(Form& form, PlacementPart part = PlacementPart::kPlaceAndSize);
// Has the platform remember where the form stands now.
void KeepPlacement(const Form& form);

}  // namespace ui
