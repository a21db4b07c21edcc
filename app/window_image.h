#pragma once

class QWidget;

// Makes the image a shown window is drawn into ready for its first drawing, on a background
// thread while the display maps the window. That drawing writes every page of the image, and
// the kernel's fault on the first write to each page costs more than the drawing itself; here
// the kernel fills the pages in all at once, beside the interface thread (Linux; elsewhere it
// does nothing). Call right after showing the window.
void prepare_window_image(QWidget* window);
