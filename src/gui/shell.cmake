# Sources of this area of the windows, listed.
list(APPEND ORVEX_GUI_SOURCES
    AboutDialog.cpp
    Artwork.cpp
    CoefficientDialogs.cpp
    MainWindow.cpp
    OptionPictureButton.cpp
    SplashWindow.cpp
    StartUp.cpp
)
