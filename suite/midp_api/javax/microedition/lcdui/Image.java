// Compile-only: public signatures of MIDP 2.0 (JSR 118); the bodies never run.
package javax.microedition.lcdui;

public class Image {
    Image() {
    }

    public static Image createImage(String name) throws java.io.IOException {
        throw new RuntimeException();
    }

    public static Image createImage(int width, int height) {
        throw new RuntimeException();
    }

    public static Image createImage(byte[] imageData, int imageOffset, int imageLength) {
        throw new RuntimeException();
    }

    public static Image createImage(Image image, int x, int y, int width, int height,
                                    int transform) {
        throw new RuntimeException();
    }

    public Graphics getGraphics() {
        throw new RuntimeException();
    }

    public int getWidth() {
        throw new RuntimeException();
    }

    public int getHeight() {
        throw new RuntimeException();
    }

    public boolean isMutable() {
        throw new RuntimeException();
    }
}
