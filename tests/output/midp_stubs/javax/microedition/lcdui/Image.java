package javax.microedition.lcdui;

// MIDP 2.0: images come only from the createImage factories.
public class Image {
    private Image() {
    }

    public static Image createImage(String name) throws java.io.IOException {
        throw new java.io.IOException(name);
    }
}
