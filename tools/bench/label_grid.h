#pragma once

class QWidget;

// The floors' stand-in for the main window's texts: about as many plain labels as the main
// window has, each with a short text, laid out in a grid that fills `window`.
void fill_with_labels(QWidget& window);
